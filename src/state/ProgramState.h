#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "state/StrategyIndex.h"

namespace bj {

// A field's type: one value, or an array of T sized upper bound + 1 in each dimension, so that
// index 0 exists although most operations start at 1.
template <class T, int Bound1 = -1, int Bound2 = -1>
struct FieldShape {
    using type = std::array<std::array<T, Bound2 + 1>, Bound1 + 1>;
};
template <class T, int Bound1>
struct FieldShape<T, Bound1, -1> {
    using type = std::array<T, Bound1 + 1>;
};
template <class T>
struct FieldShape<T, -1, -1> {
    using type = T;
};
template <class T, int... Bounds>
using FieldType = typename FieldShape<T, Bounds...>::type;

// Every field of the record, each named once. GROUP opens one of the twelve groups, END closes
// it; FIELD gives the field's place in the declaration order that runs across the groups (which
// the interactive dump and the field table follow), its name, its element type and the upper
// bounds of its array dimensions (none for one value). Within a group the fields stand in the
// order of the sub-record's members. Two-dimensional arrays keep the index order of their names:
// HandCards[card][hand], StrategyCellWins[dealerCard][row].
//
// The record's declarations below and the field table (state/FieldTable.cpp) both expand this
// list, so a field's type is changed here and nowhere else.
#define BJ_PROGRAM_STATE_FIELDS(GROUP, FIELD, END)                         \
    GROUP(WindowState)                                                     \
    FIELD(  1, StopRequested, int)                                         \
    FIELD(  6, SimulationStarted, int)                                     \
    FIELD(  7, CardDisplayEnabled, int)                                    \
    FIELD(117, EditedStrategySection, int)                                 \
    FIELD(130, HandCardCaptions, std::string, 9)                           \
    FIELD(131, HandCountCaptions, std::string, 19)                         \
    FIELD(139, SelectedLossIncrement, int)                                 \
    FIELD(140, SelectedWinIncrement, int)                                  \
    FIELD(141, SelectedScenarioField, int)                                 \
    FIELD(142, SelectedAccumulatorBet, int)                                \
    FIELD(143, SelectedAccumulatorLevel, int)                              \
    FIELD(160, HistogramOpen, int)                                         \
    FIELD(161, SimulationStatisticsOpen, int)                              \
    FIELD(162, ScenarioDataOpen, int)                                      \
    FIELD(163, StrategyStatisticsOpen, int)                                \
    FIELD(178, SimulationSpare, double)                                    \
    FIELD(179, HelpTopic, std::string)                                     \
    FIELD(180, HelpIndexFirstRecord, int)                                  \
    FIELD(181, HelpIndexLastRecord, int)                                   \
    FIELD(182, HelpSpare, double)                                          \
    END()                                                                  \
    GROUP(ControlFileNames)                                                \
    FIELD(  2, ControlFileSpare, std::string)                              \
    FIELD(  3, StrategyFileName, std::string)                              \
    FIELD(  4, ScenarioFileName, std::string)                              \
    FIELD(  5, CasinoFileName, std::string)                                \
    END()                                                                  \
    GROUP(FileSelection)                                                   \
    FIELD(132, CasinoFileSelected, int)                                    \
    FIELD(133, SelectedCasinoFile, std::string)                            \
    FIELD(134, StrategyFileSelected, int)                                  \
    FIELD(135, SelectedStrategyFile, std::string)                          \
    FIELD(144, ScenarioFileSelected, int)                                  \
    FIELD(145, SelectedScenarioFile, std::string)                          \
    END()                                                                  \
    GROUP(CasinoRules)                                                     \
    FIELD(136, DealerStopRule, int)                                        \
    FIELD(137, SplitsAllowed, int)                                         \
    FIELD(138, NumberOfDecks, int)                                         \
    END()                                                                  \
    GROUP(StrategyTable)                                                   \
    FIELD(116, StrategyRowCells, std::string, kStrategyRows)               \
    FIELD(171, StrategyRowKeys, double, kStrategyRows)                     \
    END()                                                                  \
    GROUP(ScenarioSettings)                                                \
    FIELD( 64, Goal, double)                                               \
    FIELD( 66, MaxHands, double)                                           \
    FIELD( 88, SequentialLossLimit, double)                                \
    FIELD( 89, UpgradeAmount, double)                                      \
    FIELD(119, LossIncrements, double, 10)                                 \
    FIELD(120, WinIncrements, double, 10)                                  \
    FIELD(146, UpgradeEnabled, double)                                     \
    FIELD(147, AccumulatorEnabled, double)                                 \
    FIELD(148, ConsecutiveEnabled, double)                                 \
    FIELD(149, ScenarioBaseBet, double)                                    \
    FIELD(150, ScenarioBuyInAmount, double)                                \
    FIELD(151, ScenarioReservedItem, double)                               \
    FIELD(152, ScenarioAccumulatorBets, double, 4)                         \
    FIELD(153, ScenarioAccumulatorLevels, double, 4)                       \
    FIELD(154, ScenarioGoal, double)                                       \
    FIELD(155, ScenarioSequentialLosses, double)                           \
    FIELD(156, ScenarioUpgrade, double)                                    \
    FIELD(157, ScenarioMaximumHands, double)                               \
    FIELD(158, ScenarioLossIncrements, double, 9)                          \
    FIELD(159, ScenarioWinIncrements, double, 9)                           \
    END()                                                                  \
    GROUP(BettingState)                                                    \
    FIELD( 10, CurrentBet, double)                                         \
    FIELD( 11, UpgradeNet, double)                                         \
    FIELD( 12, UnscaledBaseBet, double)                                    \
    FIELD( 13, PreviousUnitBet, double)                                    \
    FIELD( 16, BetMultiplier, double)                                      \
    FIELD( 50, ScaledAccumulatorLevel1, double)                            \
    FIELD( 51, ScaledAccumulatorLevel2, double)                            \
    FIELD( 52, ScaledAccumulatorLevel3, double)                            \
    FIELD( 53, ScaledAccumulatorLevel4, double)                            \
    FIELD( 54, ScaledAccumulatorLevel5, double)                            \
    FIELD( 55, UnitBet, double)                                            \
    FIELD( 56, ScaledBaseBet, double)                                      \
    FIELD( 57, ScaledAccumulatorBet1, double)                              \
    FIELD( 58, ScaledAccumulatorBet2, double)                              \
    FIELD( 59, ScaledAccumulatorBet3, double)                              \
    FIELD( 60, ScaledAccumulatorBet4, double)                              \
    FIELD( 61, ScaledAccumulatorBet5, double)                              \
    FIELD( 93, BettingSpare, double)                                       \
    FIELD( 94, UnscaledAccumulatorBet1, double)                            \
    FIELD( 95, UnscaledAccumulatorBet2, double)                            \
    FIELD( 96, UnscaledAccumulatorBet3, double)                            \
    FIELD( 97, UnscaledAccumulatorBet4, double)                            \
    FIELD( 98, UnscaledAccumulatorBet5, double)                            \
    FIELD( 99, UnscaledAccumulatorLevel1, double)                          \
    FIELD(100, UnscaledAccumulatorLevel2, double)                          \
    FIELD(101, UnscaledAccumulatorLevel3, double)                          \
    FIELD(102, UnscaledAccumulatorLevel4, double)                          \
    FIELD(103, UnscaledAccumulatorLevel5, double)                          \
    FIELD(104, UpgradeFactor, int)                                         \
    END()                                                                  \
    GROUP(Bankroll)                                                        \
    FIELD(  8, Accumulator, double)                                        \
    FIELD(  9, PlayerBankroll, double)                                     \
    FIELD( 63, BuyIn, double)                                              \
    FIELD( 65, BankrollFloor, double)                                      \
    END()                                                                  \
    GROUP(ShoeState)                                                       \
    FIELD( 14, ReshuffleCount, int)                                        \
    FIELD( 49, ShoePosition, int)                                          \
    FIELD( 67, ShoeDeckCount, int)                                         \
    FIELD( 68, ShoeSpare1, double)                                         \
    FIELD( 69, ShoeSpare2, double)                                         \
    FIELD( 70, ShoeSpare3, double)                                         \
    FIELD( 71, ShoeSpare4, double)                                         \
    FIELD( 72, ShoeSpare5, double)                                         \
    FIELD( 73, ShoeSpare6, double)                                         \
    FIELD( 85, DiscardCount, int)                                          \
    FIELD( 86, BurnEndPosition, int)                                       \
    FIELD( 87, CutCardPosition, int)                                       \
    FIELD(105, ShoeSpareCards, int, 520)                                   \
    FIELD(106, Shoe, int, 520)                                             \
    FIELD(109, DiscardTray, int, 520)                                      \
    FIELD(110, ShuffleWorkArea, int, 520)                                  \
    FIELD(111, ShuffleStub, int, 520)                                      \
    END()                                                                  \
    GROUP(RoundState)                                                      \
    FIELD( 17, CurrentHand, int)                                           \
    FIELD( 18, HandsInPlay, int)                                           \
    FIELD( 19, PlayerCardCount, int)                                       \
    FIELD( 20, DisplayCardIndex, int)                                      \
    FIELD( 21, HardTotal, int)                                             \
    FIELD( 22, SoftTotal, int)                                             \
    FIELD( 25, DealerCardCount, int)                                       \
    FIELD( 26, PlayerTurnOver, int)                                        \
    FIELD( 27, HandBusted, int)                                            \
    FIELD( 28, RoundSpare1, double)                                        \
    FIELD( 29, RoundSpare2, double)                                        \
    FIELD( 30, RoundSpare3, double)                                        \
    FIELD( 31, HandOutcomeTexts, std::string, 15)                          \
    FIELD( 32, HandNote, std::string)                                      \
    FIELD( 48, SplitHands, int)                                            \
    FIELD( 74, AcesSplit, int)                                             \
    FIELD( 75, HandDoubled, int)                                           \
    FIELD( 76, HandStoodSoft, int)                                         \
    FIELD( 77, HandIsBlackjack, int)                                       \
    FIELD( 78, DealerHasBlackjack, int)                                    \
    FIELD( 79, HandWasSplit, int)                                          \
    FIELD( 80, SettledHandResult, int)                                     \
    FIELD( 83, SettledHandHardTotal, int)                                  \
    FIELD( 84, SettledHandSoftTotal, int)                                  \
    FIELD(107, HandCards, int, 15, 15)                                     \
    FIELD(108, DealerCards, int, 15)                                       \
    FIELD(112, HandCardPictures, int, 15, 15)                              \
    FIELD(113, HandCardSuits, int, 15, 15)                                 \
    FIELD(114, DealerCardPictures, int, 15)                                \
    FIELD(115, DealerCardSuits, int, 15)                                   \
    FIELD(118, HandCardCounts, int, 15)                                    \
    FIELD(123, HandHardTotals, int, 15)                                    \
    FIELD(124, HandSoftTotals, int, 15)                                    \
    FIELD(125, HandBlackjackFlags, int, 15)                                \
    FIELD(126, HandDoubledFlags, int, 15)                                  \
    FIELD(127, HandResultCodes, int, 15)                                   \
    FIELD(128, HandSoftStandFlags, int, 15)                                \
    FIELD(129, ActiveHand, int)                                            \
    END()                                                                  \
    GROUP(SimulationStatistics)                                            \
    FIELD( 15, MaxNet, double)                                             \
    FIELD( 23, LastConsecutiveWins, std::int64_t)                          \
    FIELD( 24, LastWinDoubled, int)                                        \
    FIELD( 33, HandBusts, std::int64_t)                                    \
    FIELD( 34, DealerBusts, std::int64_t)                                  \
    FIELD( 35, HandWins, std::int64_t)                                     \
    FIELD( 36, Pushes, std::int64_t)                                       \
    FIELD( 37, OutcomeSpare, double)                                       \
    FIELD( 38, DealerWins, std::int64_t)                                   \
    FIELD( 39, DoubleDownWins, std::int64_t)                               \
    FIELD( 40, DoubleDownHands, std::int64_t)                              \
    FIELD( 41, SoftStandWins, std::int64_t)                                \
    FIELD( 42, SoftStandHands, std::int64_t)                               \
    FIELD( 43, ConsecutiveLosses, std::int64_t)                            \
    FIELD( 44, ConsecutiveWins, std::int64_t)                              \
    FIELD( 45, MaxConsecutiveLosses, std::int64_t)                         \
    FIELD( 46, MaxConsecutiveWins, std::int64_t)                           \
    FIELD( 47, MaxAccumulator, double)                                     \
    FIELD( 62, RunResultsCount, std::int64_t)                              \
    FIELD( 81, TotalHands, std::int64_t)                                   \
    FIELD( 82, TotalWins, std::int64_t)                                    \
    FIELD(121, LossStreakCounts, std::int64_t, 10)                         \
    FIELD(122, WinStreakCounts, std::int64_t, 10)                          \
    END()                                                                  \
    GROUP(StrategyStatistics)                                              \
    FIELD( 90, StrategyCellSpare, double)                                  \
    FIELD( 91, StrategyCellRow, std::int64_t)                              \
    FIELD( 92, StrategyCellUpCard, std::int64_t)                           \
    FIELD(164, StatisticsRowPrefix, std::string)                           \
    FIELD(165, GroupColumnHands, std::int64_t, 10, 3)                      \
    FIELD(166, GroupColumnWins, std::int64_t, 10, 3)                       \
    FIELD(167, GroupWins, std::int64_t, 3)                                 \
    FIELD(168, GroupHands, std::int64_t, 3)                                \
    FIELD(169, GroupPercents, double, 3)                                   \
    FIELD(170, StrategyCellPercents, double, 10, kStrategyRows)            \
    FIELD(172, StrategyCellWins, std::int64_t, 10, kStrategyRows)          \
    FIELD(173, StrategyCellHands, std::int64_t, 10, kStrategyRows)         \
    FIELD(174, StrategyCellWinsSnapshot, std::int64_t, 10, kStrategyRows)  \
    FIELD(175, StrategyCellHandsSnapshot, std::int64_t, 10, kStrategyRows) \
    FIELD(176, StrategyRowWins, std::int64_t, kStrategyRows)               \
    FIELD(177, StrategyRowHands, std::int64_t, kStrategyRows)              \
    END()

#define BJ_DECLARE_GROUP(group) struct group {
#define BJ_DECLARE_FIELD(position, name, ...) FieldType<__VA_ARGS__> name{};
#define BJ_DECLARE_END() };
BJ_PROGRAM_STATE_FIELDS(BJ_DECLARE_GROUP, BJ_DECLARE_FIELD, BJ_DECLARE_END)
#undef BJ_DECLARE_GROUP
#undef BJ_DECLARE_FIELD
#undef BJ_DECLARE_END

// The one program-wide record. Each group is a sub-record; ProgramState derives from all twelve so
// that every field is reached by its own name (state.HandCards[k][h]) while the groups stay whole.
struct ProgramState : WindowState, ControlFileNames, FileSelection, CasinoRules, StrategyTable, ScenarioSettings,
                      BettingState, Bankroll, ShoeState, RoundState, SimulationStatistics, StrategyStatistics {
    // Derived from StrategyRowKeys, not a field: see StrategyRowIndex.
    StrategyRowIndex StrategyIndex;
};

// SplitsAllowed (SplitLimit) 1..10 is the most hands a round may reach by splitting; this value
// is "Unlimited".
inline constexpr int kUnlimitedSplits = 11;

}  // namespace bj
