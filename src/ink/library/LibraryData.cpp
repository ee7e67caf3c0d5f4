/*
 * Gives callers an offer list to walk even when the file had none, and picks a start book by the
 * device's memory.
 */
#include "ink/library/LibraryData.h"

#include "engine/Device.h"
#include "ink/library/FirstMatch.h"

namespace Quorvane::Talewind {

const std::vector<LibOffer>& LibOffers::List() const {
    // Static, because the returned reference must outlive the call.
    static const std::vector<LibOffer> none;
    return offers ? *offers : none;
}

int32_t LibCommonConfig::GetBookByMemory() const {
    const int32_t memory = engine::SystemInfo::systemMemorySize();
    // The order of entries decides: with 4000, 2000 and 0 listed, a 3000 MB device gets the entry
    // for 2000.
    const auto* entry = FirstMatch(booksByMemory, [memory](const BookBySystemMemory& b) { return b.minMemoryCount <= memory; });
    return entry ? entry->bookId : -1;
}

} // namespace Quorvane::Talewind
