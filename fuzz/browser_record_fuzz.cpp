// The browser's saved record as another program, another version or a broken disk could leave
// it: whatever the bytes, the store reads them without throwing, keeps aside every record it did
// not read whole, and what it writes back reads again as the same record without a word.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/web/BrowserStore.h"

namespace {

struct Storage {
    std::optional<std::string> record;
    std::vector<std::string> aside;
};

class Slot final : public app::StorageSlot {
  public:
    explicit Slot(Storage& s) : s_(s) {}
    std::optional<std::string> read() override { return s_.record; }
    bool write(const std::string& record) override {
        s_.record = record;
        return true;
    }
    bool setAside(const std::string& record) override {
        s_.aside.push_back(record);
        return true;
    }

  private:
    Storage& s_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Storage storage;
    storage.record = std::string(reinterpret_cast<const char*>(data), size);
    std::string notice;
    app::BrowserStore store(std::make_unique<Slot>(storage), &notice);
    const bool keptAside = storage.aside.size() == 1 && storage.aside.front() == *storage.record;
    if (notice.empty() ? !storage.aside.empty() : !keptAside) std::abort();
    store.commit();
    if (!notice.empty() && storage.record != store.record()) std::abort();

    Storage again;
    again.record = store.record();
    std::string second;
    app::BrowserStore reread(std::make_unique<Slot>(again), &second);
    if (!second.empty() || reread.record() != *again.record) std::abort();
    return 0;
}
