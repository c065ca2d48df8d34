#include "engine/core/browser_storage.h"

#include <atomic>

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

namespace engine {
namespace {

std::atomic<bool> changed{false};

}  // namespace

void BrowserStorage::MarkChanged() { changed.store(true, std::memory_order_release); }

#if defined(__EMSCRIPTEN__)

// The page keeps the state of the reads and writes in Module.voxisleStorage: `ready` once read
// in (or refused), `readIn` when the folder holds what the storage held, `busy` while a write is
// under way. A refusal goes to the page's warning (voxislePage) and to the console as an error.
// (JavaScript: not clang-formatted.)
// clang-format off
EM_JS(void, OpenStorage, (const char* folder), {
    const path = UTF8ToString(folder);
    const storage = Module.voxisleStorage = {ready: false, readIn: false, busy: false};
    storage.refused = function(what, error) {
        const text = "Your browser refused to " + what + " (" + (error && error.name || error) +
                     "): storage may be full or denied for this page. What you do now is kept " +
                     "until the page closes; download your saves from Load Map to keep them.";
        console.error("error: storage: " + text);
        if (Module.voxislePage) Module.voxislePage.warn(text);
    };
    // A write-back ends once, by the file system's answer or by the browser aborting it.
    storage.written = function(error) {
        if (!storage.busy) return;
        storage.busy = false;
        if (error) storage.refused("store your saves", error);
    };
    try {
        FS.mkdirTree(path);
        FS.mount(IDBFS, {}, path);
    } catch (error) {
        storage.refused("open its storage", error);
        storage.ready = true;
        return;
    }
    if (navigator.storage && navigator.storage.persist) {
        navigator.storage.persist().then(function(kept) {
            if (!kept) console.log("storage: the browser may clear the saves under pressure");
        }, function() {});
    }
    FS.syncfs(true, function(error) {
        if (error) {
            storage.refused("read back your saves", error);
        } else {
            storage.readIn = true;
            // Storage full shows only as the write's transaction aborting at its commit
            // (QuotaExceededError), which the file system never answers; the abort reaches the
            // database the read opened.
            IDBFS.getDB(path, function(error, db) {
                if (db) db.addEventListener("abort", function(event) {
                    storage.written(event.target.error || "AbortError");
                });
            });
        }
        storage.ready = true;
    });
});

EM_JS(int, StorageReady, (), { return Module.voxisleStorage && Module.voxisleStorage.ready; });

EM_JS(int, StorageBusy, (), { return Module.voxisleStorage && Module.voxisleStorage.busy; });

// Storage that could not be read in may hold saves the folder lacks: written back from the
// folder, they would be deleted. The folder then lives only as long as the page.
EM_JS(void, SyncStorage, (), {
    const storage = Module.voxisleStorage;
    if (!storage.readIn) return;
    storage.busy = true;
    FS.syncfs(false, storage.written);
});
// clang-format on

void BrowserStorage::Open(const std::filesystem::path& folder) { OpenStorage(folder.c_str()); }

bool BrowserStorage::Ready() { return StorageReady() != 0; }

void BrowserStorage::WriteBack() {
    if (!Ready() || StorageBusy() != 0) return;
    if (changed.exchange(false, std::memory_order_acq_rel)) SyncStorage();
}

bool BrowserStorage::WritingBack() {
    return StorageBusy() != 0 || changed.load(std::memory_order_acquire);
}

#else

void BrowserStorage::Open(const std::filesystem::path&) {}
bool BrowserStorage::Ready() { return true; }
void BrowserStorage::WriteBack() { changed.store(false, std::memory_order_relaxed); }
bool BrowserStorage::WritingBack() { return false; }

#endif

}  // namespace engine
