#pragma once
// A catalogue file that cannot be used: missing, unreadable, not JSON, or not of the expected
// shape. The message names the file and the fault.
#include <stdexcept>
#include <string>

class CatalogueError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};
