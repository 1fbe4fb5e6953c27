// A save code or save file as anyone could hand it in: whatever the bytes, reading never
// throws or crashes, and a save it hands out checks clean and comes back the same through
// both forms, so what the import stores is what was read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "progress/SaveFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const save::ReadResult& read : {save::readCodeOrFile(text), save::readFile(text)}) {
        if (!read.save) {
            if (read.error.empty()) std::abort();  // a refusal always says why
            continue;
        }
        if (!save::check(*read.save).empty()) std::abort();
        const save::ReadResult viaCode = save::readCode(save::toCode(*read.save));
        const save::ReadResult viaFile = save::readFile(save::toFile(*read.save));
        if (!viaCode.save || *viaCode.save != *read.save) std::abort();
        if (!viaFile.save || *viaFile.save != *read.save) std::abort();
    }
    return 0;
}
