// The betting progression.

#include "engine/Betting.h"

namespace bj {

void ComputeNextBet(ProgramState& st, EngineContext& ctx) { detail::computeNextBet(st, ctx.display); }

}  // namespace bj
