// Outcomes, settlement, run statistics and the betting progression.

#include "engine/Settle.h"

namespace bj {

void DetermineOutcomes(ProgramState& st, EngineContext& ctx) {
    const bool show = ctx.window == PlayWindow::Interactive || st.CardDisplayEnabled == 1;
    detail::determineOutcomes(st, ctx.display, show);
}

void SettleHands(ProgramState& st) { detail::settleHands(st); }

void ComputeNextBet(ProgramState& st, EngineContext& ctx) { detail::computeNextBet(st, ctx.display); }

}  // namespace bj
