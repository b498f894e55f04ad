/*
 * Writes a 16-bit WAV piece by piece through one libsndfile handle that the writer owns. Open is
 * the only way to get a writer, Write appends and counts frames until the first failure, and
 * Close, also run by the destructor, ends the file.
 */
#include "engine/audio/WavStream.h"

#include "engine/audio/SndFileLibrary.h"
#include "engine/core/Log.h"

namespace eng {

std::unique_ptr<WavStreamWriter> WavStreamWriter::Open(const std::string& path, int sampleRate,
                                                       int channels, std::string* error) {
    const SndFileApi* sf = SndFile();
    if (!sf) {
        if (error) *error = "cannot write the sound file '" + path + "': libsndfile is missing";
        return nullptr;
    }
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    // A bad rate or channel count never reaches the library, so the message below uses its own
    // text instead of asking strerror about an open that was not tried.
    SNDFILE* file =
        sampleRate > 0 && channels > 0 ? sf->open(path.c_str(), SFM_WRITE, &info) : nullptr;
    if (!file) {
        const std::string why =
            "cannot write the sound file '" + path + "': " +
            (sampleRate > 0 && channels > 0 ? sf->strerror(nullptr) : "bad rate or channel count");
        if (error) *error = why;
        return nullptr;
    }
    sf->command(file, SFC_SET_UPDATE_HEADER_AUTO, nullptr, SF_TRUE);
    sf->command(file, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<WavStreamWriter>(new WavStreamWriter(file, path, sampleRate, channels));
}

WavStreamWriter::WavStreamWriter(void* file, std::string path, int rate, int channels)
    : file_(file), path_(std::move(path)), rate_(rate), channels_(channels) {}

WavStreamWriter::~WavStreamWriter() {
    Close();
}

bool WavStreamWriter::Write(const float* interleaved, std::int64_t frames) {
    if (!file_ || failed_) return false;
    // An empty write succeeds, but only on a writer that is still open and has not failed.
    if (frames <= 0) return true;
    const SndFileApi* sf = SndFile();  // loaded when the file was opened
    const sf_count_t done = sf->writeFloat(static_cast<SNDFILE*>(file_), interleaved, frames);
    // Counted before the check, so framesWritten() includes the part of a short write that got
    // through.
    written_ += done;
    if (done != frames) {
        // Failure is permanent: later calls return at the top, so the error is logged once.
        failed_ = true;
        LogError("the sound file '" + path_ + "' could not be written on (" +
                 sf->strerror(static_cast<SNDFILE*>(file_)) + ")");
        return false;
    }
    return true;
}

void WavStreamWriter::Close() {
    if (!file_) return;
    SndFile()->close(static_cast<SNDFILE*>(file_));
    // Clearing the handle makes a second Close, such as the destructor's, do nothing, and makes
    // Write return false.
    file_ = nullptr;
}

}  // namespace eng
