/*
 * Carries the game's sound, device and storage calls over to the page's JavaScript and brings the
 * answers back. The methods below are thin wrappers over the EM_JS functions, which turn C strings
 * into JavaScript ones and hand text back in malloc'ed buffers that the C++ side frees. Most calls
 * answer at once; picking a file does not, so its callback waits in pendingPick until the page
 * calls counter_rush_save_file_picked.
 */
#include "app/web/WebPlatform.h"

#include <emscripten.h>

#include <cstdlib>
#include <ctime>

#include "progress/SaveFormat.h"

// The page's side of each call lives in game.js under Module.page.
// The page's JavaScript is JavaScript: the C++ formatter would break its operators.
// clang-format off
EM_JS(int, page_audio_play, (const char* clip, int loop, float volume), {
    return Module.page.audio.play(UTF8ToString(clip), !!loop, volume);
});
EM_JS(void, page_audio_stop, (int voice), { Module.page.audio.stop(voice); });
EM_JS(int, page_audio_playing, (int voice), { return Module.page.audio.isPlaying(voice) ? 1 : 0; });
EM_JS(void, page_open, (const char* address), { Module.page.open(UTF8ToString(address)); });
EM_JS(void, page_quit, (), { Module.page.quit(); });
EM_JS(int, page_online, (), { return navigator.onLine ? 1 : 0; });
// Returns 0 when nothing is stored, which is not the same as an empty record: that comes back as a
// buffer holding just the terminator. The caller owns the buffer and must free it. lengthBytesUTF8
// leaves out the terminator, hence the + 1: "é" is 2 bytes and needs 3.
EM_JS(char*, page_storage_read, (), {
    const text = Module.page.storage.read();
    if (text === null) return 0;
    const size = lengthBytesUTF8(text) + 1;
    const at = _malloc(size);
    stringToUTF8(text, at, size);
    return at;
});
EM_JS(int, page_storage_write, (const char* record), {
    return Module.page.storage.write(UTF8ToString(record)) ? 1 : 0;
});
// Saves leaving the page and coming back: a typed answer, the clipboard, a download, a picked
// file (whose text comes back through counter_rush_save_file_picked).
EM_JS(char*, page_ask_code, (), {
    const text = window.prompt("Type or paste your save code:", "");
    if (text === null) return 0;
    const size = lengthBytesUTF8(text) + 1;
    const at = _malloc(size);
    stringToUTF8(text, at, size);
    return at;
});
// The clipboard write finishes later and a refusal is swallowed, so the caller gets no result.
EM_JS(void, page_copy_text, (const char* text), {
    if (navigator.clipboard) navigator.clipboard.writeText(UTF8ToString(text)).catch(() => {});
});
// The blob's address is released only after a minute, because the browser may still be reading it
// when click() returns.
EM_JS(void, page_download, (const char* name, const char* contents), {
    const url = URL.createObjectURL(new Blob([UTF8ToString(contents)], {type: "application/json"}));
    const link = document.createElement("a");
    link.href = url;
    link.download = UTF8ToString(name);
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
});
// The input's change event leads to at most one answer: the text with ok 1, or a reason with ok 0.
// Closing the picker without a file gives none. The size is checked before the file is read, and a
// file of exactly maxBytes still passes. The buffer is freed as soon as the C++ call returns, so
// the receiver has to copy it.
EM_JS(void, page_pick_file, (int maxBytes), {
    const input = document.createElement("input");
    input.type = "file";
    input.accept = ".json,application/json,text/plain";
    input.id = "save-file-picker";
    input.style.display = "none";
    const answer = (text, ok) => {
        const size = lengthBytesUTF8(text) + 1;
        const at = _malloc(size);
        stringToUTF8(text, at, size);
        _counter_rush_save_file_picked(at, ok);
        _free(at);
    };
    input.addEventListener("change", () => {
        const file = input.files && input.files[0];
        input.remove();
        if (!file) return;
        if (file.size > maxBytes) { answer("the file is too big to be a save", 0); return; }
        file.text().then((text) => answer(text, 1), () => answer("the browser could not read it", 0));
    });
    document.body.appendChild(input);
    input.click();
});
EM_JS(int, page_storage_set_aside, (const char* record), {
    return Module.page.storage.setAside(UTF8ToString(record)) ? 1 : 0;
});
// clang-format on

namespace app {

int WebAudio::play(const std::string& clip, bool loop, float volume) {
    return page_audio_play(clip.c_str(), loop ? 1 : 0, volume);
}
void WebAudio::stop(int voice) {
    page_audio_stop(voice);
}
bool WebAudio::isPlaying(int voice) const {
    return page_audio_playing(voice) != 0;
}

// The site carries its own pages: the store's listing and the maker's page belong to the app
// stores' builds, so on the web both open the game's own page.
void WebDevice::open(eng::KnownAddress where) {
    switch (where) {
        case eng::KnownAddress::StorePage:
        case eng::KnownAddress::MakerPage:
            page_open("about.html");
            return;
        case eng::KnownAddress::PrivacyPolicy:
            page_open("privacy.html");
            return;
    }
}
void WebDevice::quit() {
    page_quit();
}
bool WebDevice::reachable() const {
    return page_online() != 0;
}
std::tm WebDevice::localTime() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}
// Seconds east of UTC at this moment, daylight saving included: two hours ahead gives 7200.
int WebDevice::utcOffsetSeconds() const {
    return static_cast<int>(localTime().tm_gmtoff);
}

std::optional<std::string> WebDevice::pastedText() {
    char* text = page_ask_code();
    if (!text) return std::nullopt;
    // Copied before the free, since the buffer belongs to this call. A cancelled prompt has
    // already returned nullopt, while an empty answer gives an empty string.
    std::string out(text);
    std::free(text);
    return out;
}
void WebDevice::copyText(const std::string& text) {
    page_copy_text(text.c_str());
}
// Returns as soon as the download has been handed to the browser, and leaves the problem string
// untouched.
std::string WebDevice::keepSaveFile(const std::string& contents, std::string*) {
    constexpr const char* kName = "counter-rush-save.json";
    page_download(kName, contents.c_str());
    return std::string("downloaded as ") + kName;
}

namespace {
// Holds one callback at a time: a new pick replaces one still waiting.
eng::DeviceServices::PickedFile pendingPick;
}  // namespace

void WebDevice::pickSaveFile(PickedFile done) {
    // Stored before the picker opens, so the callback is in place whenever the answer comes.
    pendingPick = std::move(done);
    page_pick_file(static_cast<int>(save::kMaxFileBytes));
}

}  // namespace app

extern "C" EMSCRIPTEN_KEEPALIVE void counter_rush_save_file_picked(const char* text, int ok) {
    // Taken out and cleared before it is called, so a callback that starts another pick does not
    // have its new one wiped, and a second answer finds nothing to call.
    eng::DeviceServices::PickedFile done = std::move(app::pendingPick);
    app::pendingPick = nullptr;
    if (!done) return;
    if (ok)
        done(std::string(text), {});
    else
        done(std::nullopt, text);
}

namespace app {

namespace {

// Reads and frees the page's buffer the same way as pastedText(), so callers only see std::string.
class LocalStorageSlot final : public StorageSlot {
  public:
    std::optional<std::string> read() override {
        char* text = page_storage_read();
        if (!text) return std::nullopt;
        std::string record(text);
        std::free(text);
        return record;
    }
    bool write(const std::string& record) override { return page_storage_write(record.c_str()); }
    bool setAside(const std::string& record) override {
        return page_storage_set_aside(record.c_str());
    }
};

}  // namespace

std::unique_ptr<StorageSlot> makeLocalStorageSlot() {
    return std::make_unique<LocalStorageSlot>();
}

}  // namespace app
