/*
 * Moves whole sound files between disk and AudioClip through the libsndfile function table that
 * SndFile() returns. Loading checks the path, then the library, then the opened file's header, and
 * only then allocates a clip and fills it in one read. Saving opens the target, turns 16-bit clips
 * into floats in a scratch buffer, writes everything at once and closes the file by hand to learn
 * the result. Failures in both directions go through Fail, which logs the message and hands it to
 * the caller.
 */
#include "engine/audio/WavFile.h"

#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "engine/audio/SndFileLibrary.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

// Logs before moving the message away, as the string is empty or unspecified afterwards. The
// constant false lets SaveWav return the call directly, while LoadWav ignores it and returns null.
bool Fail(std::string message, std::string* error) {
    LogError(message);
    if (error) *error = std::move(message);
    return false;
}

// Closes the handle on each early return. unique_ptr calls this only for a non-null handle, which
// exists only once SndFile() has given a table, so the pointer needs no check here.
struct SndFileCloser {
    void operator()(SNDFILE* f) const { SndFile()->close(f); }
};
using SndFilePtr = std::unique_ptr<SNDFILE, SndFileCloser>;

}  // namespace

ClipPtr LoadWav(const std::string& path, std::string* error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // The error_code overload doesn't throw on a file system error; such a path is reported as not
    // existing.
    if (!fs::exists(path, ec)) {
        Fail("sound file '" + path + "' does not exist", error);
        return nullptr;
    }
    if (fs::is_directory(path, ec)) {
        Fail("sound file '" + path + "' is a folder, not a sound file", error);
        return nullptr;
    }
    const SndFileApi* sf = SndFile();
    if (!sf) {
        Fail("sound file '" + path + "' cannot be read: libsndfile is missing", error);
        return nullptr;
    }
    SF_INFO info{};
    SndFilePtr file(sf->open(path.c_str(), SFM_READ, &info));
    if (!file) {
        Fail("sound file '" + path + "' is not a sound file that can be read (" +
                 sf->strerror(nullptr) + ")",
             error);
        return nullptr;
    }
    // Checked before the clip is made, so a clip from here has at least one frame and one channel,
    // which WavFileMicrophone relies on when it wraps and averages.
    if (info.frames <= 0 || info.channels <= 0 || info.samplerate <= 0) {
        Fail("sound file '" + path + "' holds no sound", error);
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>(fs::path(path).stem().string(), info.frames,
                                            info.channels, info.samplerate);
    sf_count_t got = sf->readFloat(file.get(), clip->data().data(), info.frames);
    if (got != info.frames) {
        Fail("sound file '" + path + "' could not be read: " + std::to_string(got) + " of " +
                 std::to_string(info.frames) + " frames (" + sf->strerror(file.get()) + ")",
             error);
        return nullptr;
    }
    return clip;
}

bool SaveWav(const AudioClip& clip, const std::string& path, WavFormat format, std::string* error) {
    const SndFileApi* sf = SndFile();
    if (!sf) return Fail("cannot write sound file '" + path + "': libsndfile is missing", error);
    SF_INFO info{};
    info.samplerate = clip.frequency();
    info.channels = clip.channels();
    info.format = SF_FORMAT_WAV | (format == WavFormat::Pcm16 ? SF_FORMAT_PCM_16 : SF_FORMAT_FLOAT);
    SndFilePtr file(sf->open(path.c_str(), SFM_WRITE, &info));
    if (!file)
        return Fail("cannot write sound file '" + path + "' (" + sf->strerror(nullptr) + ")",
                    error);
    // Out-of-range floats clip instead of wrapping round in 16-bit files.
    sf->command(file.get(), SFC_SET_CLIPPING, nullptr, SF_TRUE);
    // A 16-bit clip is read out as floats without turning the clip itself into floats.
    std::vector<float> widened;
    std::span<const float> samples;
    if (clip.format() == SampleFormat::Int16) {
        // samples() counts frames, so a stereo clip of 1000 frames needs 2000 floats.
        widened.resize(static_cast<std::size_t>(clip.samples() * clip.channels()));
        clip.GetData(widened, 0);
        samples = widened;
    } else {
        samples = clip.data();
    }
    sf_count_t put = sf->writeFloat(file.get(), samples.data(), clip.samples());
    if (put != clip.samples())
        return Fail("writing sound file '" + path + "' stopped after " + std::to_string(put) +
                        " of " + std::to_string(clip.samples()) + " frames (" +
                        sf->strerror(file.get()) + ")",
                    error);
    // release() gives up ownership first, so the deleter can't close the handle a second time.
    // Closing by hand is what makes the result visible; the deleter drops it.
    if (sf->close(file.release()) != 0)
        return Fail("cannot finish sound file '" + path + "'", error);
    return true;
}

}  // namespace eng
