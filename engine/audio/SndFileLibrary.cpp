/*
 * Loads libsndfile at run time and gathers its functions in one static table, handed out only when
 * every lookup succeeded.
 */
#include "engine/audio/SndFileLibrary.h"

#include <dlfcn.h>

#include <string>

#include "engine/core/Log.h"

namespace eng {
namespace {

template <typename Fn>
bool Find(void* library, const char* name, Fn& fn) {
    fn = reinterpret_cast<Fn>(dlsym(library, name));
    return fn != nullptr;
}

const SndFileApi* Load() {
    // RTLD_NOW resolves the library's undefined symbols here, so a broken install fails at this
    // call and not in the middle of reading a file.
    void* library = dlopen("libsndfile.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* why = dlerror();
        LogError(
            std::string("cannot load libsndfile: sound files can be neither read nor written (") +
            (why ? why : "not found") + ")");
        return nullptr;
    }
    static SndFileApi api;
    const bool found = Find(library, "sf_open", api.open) && Find(library, "sf_close", api.close) &&
                       Find(library, "sf_readf_float", api.readFloat) &&
                       Find(library, "sf_writef_float", api.writeFloat) &&
                       Find(library, "sf_command", api.command) &&
                       Find(library, "sf_strerror", api.strerror);
    if (!found) {
        LogError(
            "libsndfile lacks a function the game needs: sound files can be neither read nor "
            "written");
        // Closed only on failure: after success the table's pointers lead into the library, which
        // must stay loaded.
        dlclose(library);
        return nullptr;
    }
    return &api;  // loaded for good
}

}  // namespace

const SndFileApi* SndFile() {
    // The static runs Load once and remembers a failure too, so later calls neither retry nor log
    // again.
    static const SndFileApi* api = Load();
    return api;
}

}  // namespace eng
