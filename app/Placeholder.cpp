namespace pet {}
