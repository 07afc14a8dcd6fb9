// Outcomes, settlement and run statistics.

#include "engine/Settlement.h"

namespace bj {

void DetermineOutcomes(ProgramState& st, EngineContext& ctx) {
    const bool show = ctx.window == PlayWindow::Interactive || st.CardDisplayEnabled == 1;
    detail::determineOutcomes(st, ctx.display, show);
}

void SettleHands(ProgramState& st) { detail::settleHands(st); }

}  // namespace bj
