#pragma once
// A sound file written as it goes: 16-bit WAV through libsndfile, its header brought up to date
// after every write, so a run killed mid-way leaves a file that is merely cut short.
#include <cstdint>
#include <memory>
#include <string>

namespace eng {

class WavStreamWriter {
  public:
    // The writer, or null with the reason in *error (when given).
    static std::unique_ptr<WavStreamWriter> Open(const std::string& path, int sampleRate,
                                                 int channels, std::string* error = nullptr);
    ~WavStreamWriter();
    WavStreamWriter(const WavStreamWriter&) = delete;
    WavStreamWriter& operator=(const WavStreamWriter&) = delete;

    // Appends interleaved frames (values beyond -1..1 are clipped). False once writing failed.
    bool Write(const float* interleaved, std::int64_t frames);
    void Close();

    const std::string& path() const { return path_; }
    int sampleRate() const { return rate_; }
    int channels() const { return channels_; }
    std::int64_t framesWritten() const { return written_; }
    bool open() const { return file_ != nullptr; }

  private:
    WavStreamWriter(void* file, std::string path, int rate, int channels);

    void* file_;  // SNDFILE*
    std::string path_;
    int rate_;
    int channels_;
    std::int64_t written_ = 0;
    bool failed_ = false;
};

}  // namespace eng
