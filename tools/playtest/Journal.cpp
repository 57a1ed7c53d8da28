/*
 * Follows one hotel at a time: Look compares the stage's paid pads with those already seen, prints
 * the new ones and restarts the gap timer. A new stage instance, even of the same hotel, starts
 * the record afresh through NoteArrival, while the longest gap carries over.
 */
#include "playtest/Journal.h"

#include "engine/core/Time.h"
#include "game/hotel/money/Bill.h"
#include "game/hotel/money/FootholdLabel.h"
#include "game/save/UserData.h"
#include "game/tables/FootholdTable.h"
#include "playtest/Hotel.h"

namespace velmora {
namespace {

std::string Clock(double seconds) {
    // Cuts the fraction off: 125.9 becomes 2:05.
    const auto whole = static_cast<int>(seconds);
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

} // namespace

void Journal::Write(std::string_view text) {
    fmt::print("{:>7}  {}\n", Clock(Time::UnscaledNow()), text);
    std::fflush(stdout);
}

void Journal::NoteArrival() {
    _stage = Stage::Instance();
    _arrival = _lastUnlock = Time::UnscaledNow();
    _issuedAtArrival = Bill::TotalIssued();
    _isFinished = Hotel::IsFinished(_stage->StageId());
    _paidPads.clear();
    // Pads paid in an earlier visit are taken as seen, or Look would print them as new.
    for (const auto* pad : _stage->Record().GetUnlockFootholdDataList())
        if (pad->IsAlreadyFullPaid()) _paidPads.insert(pad->Id());
    Write(fmt::format("{} entered, at prestige {} and ability level {}", _stage->StageId(),
                      _stage->Record().PrestigeCount(), UserData::GetFromMain<UserGrowthData>().AbilityLevel()));
}

void Journal::Look() {
    if (_stage != Stage::Instance()) NoteArrival();
    if (_isFinished) return;

    const double now = Time::UnscaledNow();
    _currentGap = now - _lastUnlock;
    // Done before the loop, so that a gap which a payment ends now is still measured in full.
    _longestGap = std::max(_longestGap, _currentGap);
    for (const auto* pad : _stage->Record().GetUnlockFootholdDataList()) {
        if (!pad->IsAlreadyFullPaid() || !_paidPads.insert(pad->Id()).second) continue;
        Write(fmt::format("{:<12} {:<28} price {:>6}  after {:>3.0f} s  earned so far {}", pad->Id(),
                          FootholdLabel::RowOf(_stage->StageId(), pad->Id()).LinkedId, pad->Price(), now - _lastUnlock,
                          Bill::TotalIssued() - _issuedAtArrival));
        // Two pads found paid in one look share its time, so the second is printed as after 0 s.
        _lastUnlock = now;
        _currentGap = 0;
        _isFinished = Hotel::IsFinished(_stage->StageId());
    }
    if (_isFinished) Write(fmt::format("{} finished in {}", _stage->StageId(), Clock(now - _arrival)));
}

} // namespace velmora
