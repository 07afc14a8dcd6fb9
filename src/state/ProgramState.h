/*
 * Builds the program's shared record out of one macro list, so that the storage and any table made
 * from the same list cannot drift apart. Each list entry passes its element type and bounds to a
 * small template, which picks a plain value, an array or an array of arrays. Three short-lived
 * macros then turn the list into one struct per group, and the final record inherits those structs
 * and adds a lookup index that stands outside the list. The order matters: the template and the
 * list must come before the expansion, and the expansion before the record, because base classes
 * must be complete. Nothing here checks a range, so a plain assignment can store a value outside
 * the one listed.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "state/Ranges.h"
#include "state/StrategyIndex.h"

namespace bj {

// A field's type: one value, or an array of T sized upper bound + 1 in each dimension, so that
// index 0 exists although most operations start at 1.
template <class T, int Bound1 = -1, int Bound2 = -1>
struct FieldShape {
    using type = std::array<std::array<T, Bound2 + 1>, Bound1 + 1>;
};
// One bound given: the second stays at its default of -1, which selects this form over the general
// one. The stored array has one element more than the bound, so the bound itself is the last valid
// index. LossIncrements, declared with 10, holds 11 doubles at 0 to 10, and Shoe, declared with
// 520, holds 521 ints, which leaves room above the highest shoe position of 52 * 8 = 416. A loop
// over such a field therefore runs to the bound inclusive, or to size() exclusive; std::array's
// operator[] does not check the index.
template <class T, int Bound1>
struct FieldShape<T, Bound1, -1> {
    using type = std::array<T, Bound1 + 1>;
};
// No bounds given: both stay at -1 and the field is the bare type. These arguments also fit the
// one-bound form above, with its Bound1 equal to -1; the compiler takes this one because it is
// more specialized. Without it, a single value such as Goal would become a std::array of size -1 +
// 1 = 0, with no element to hold the number. The value -1 thus means "no such dimension", while a
// bound of 0 would still make an array, of one element.
template <class T>
struct FieldShape<T, -1, -1> {
    using type = T;
};
// Takes the tail of a list entry as it is written, the element type followed by zero, one or two
// bounds; the defaults of FieldShape fill in the missing ones, and a third bound does not compile.
// The first bound is the outer dimension. HandCards passes int, 15, 15 and becomes 16 arrays of 16
// ints, indexed by card first and hand second, so swapping the bounds of a field whose dimensions
// differ, such as StrategyCellWins, would break its index order. The last valid card index is 15,
// whereas the range of DisplayCardIndex reaches 16, one past it, so that value must be checked
// before it serves as an index.
template <class T, int... Bounds>
using FieldType = typename FieldShape<T, Bounds...>::type;

// Every field of the record, each named once. GROUP opens one of the twelve groups, END closes
// it; FIELD gives the field's place in the declaration order that runs across the groups (which
// the interactive dump and the field table follow), its name, the range of its values (one of
// state/Ranges.h: the values play can reach, which the dump's reader and writer hold it to; texts
// have none), its element type and the upper bounds of its array dimensions (none for one value). Within a group the fields stand in the
// order of the sub-record's members. Two-dimensional arrays keep the index order of their names:
// HandCards[card][hand], StrategyCellWins[dealerCard][row].
//
// The record's declarations below and the field table (state/FieldTable.cpp) both expand this
// list, so a field's type is changed here and nowhere else.
#define BJ_PROGRAM_STATE_FIELDS(GROUP, FIELD, END)                                          \
    GROUP(WindowState)                                                                      \
    FIELD(1, StopRequested, kFlagRange, int)                                                \
    FIELD(6, SimulationStarted, kFlagRange, int)                                            \
    FIELD(7, CardDisplayEnabled, kFlagRange, int)                                           \
    FIELD(117, EditedStrategySection, kStrategySectionRange, int)                           \
    FIELD(130, HandCardCaptions, kNoRange, std::string, 9)                                  \
    FIELD(131, HandCountCaptions, kNoRange, std::string, 19)                                \
    FIELD(139, SelectedLossIncrement, kIncrementBoxRange, int)                              \
    FIELD(140, SelectedWinIncrement, kIncrementBoxRange, int)                               \
    FIELD(141, SelectedScenarioField, kScenarioFieldBoxRange, int)                          \
    FIELD(142, SelectedAccumulatorBet, kAccumulatorBoxRange, int)                           \
    FIELD(143, SelectedAccumulatorLevel, kAccumulatorBoxRange, int)                         \
    FIELD(160, HistogramOpen, kFlagRange, int)                                              \
    FIELD(161, SimulationStatisticsOpen, kFlagRange, int)                                   \
    FIELD(162, ScenarioDataOpen, kFlagRange, int)                                           \
    FIELD(163, StrategyStatisticsOpen, kFlagRange, int)                                     \
    FIELD(178, SimulationSpare, kAnyNumber, double)                                         \
    FIELD(179, HelpTopic, kNoRange, std::string)                                            \
    FIELD(180, HelpIndexFirstRecord, kAnyInt, int)                                          \
    FIELD(181, HelpIndexLastRecord, kAnyInt, int)                                           \
    FIELD(182, HelpSpare, kAnyNumber, double)                                               \
    END()                                                                                   \
    GROUP(ControlFileNames)                                                                 \
    FIELD(2, ControlFileSpare, kNoRange, std::string)                                       \
    FIELD(3, StrategyFileName, kNoRange, std::string)                                       \
    FIELD(4, ScenarioFileName, kNoRange, std::string)                                       \
    FIELD(5, CasinoFileName, kNoRange, std::string)                                         \
    END()                                                                                   \
    GROUP(FileSelection)                                                                    \
    FIELD(132, CasinoFileSelected, kFlagRange, int)                                         \
    FIELD(133, SelectedCasinoFile, kNoRange, std::string)                                   \
    FIELD(134, StrategyFileSelected, kFlagRange, int)                                       \
    FIELD(135, SelectedStrategyFile, kNoRange, std::string)                                 \
    FIELD(144, ScenarioFileSelected, kFlagRange, int)                                       \
    FIELD(145, SelectedScenarioFile, kNoRange, std::string)                                 \
    END()                                                                                   \
    GROUP(CasinoRules)                                                                      \
    FIELD(136, DealerStopRule, kStopRuleRange, int)                                         \
    FIELD(137, SplitsAllowed, kSplitRange, int)                                             \
    FIELD(138, NumberOfDecks, kDeckRange, int)                                              \
    END()                                                                                   \
    GROUP(StrategyTable)                                                                    \
    FIELD(116, StrategyRowCells, kNoRange, std::string, kStrategyRows)                      \
    FIELD(171, StrategyRowKeys, kAnyNumber, double, kStrategyRows)                          \
    END()                                                                                   \
    GROUP(ScenarioSettings)                                                                 \
    FIELD(64, Goal, kAnyNumber, double)                                                     \
    FIELD(66, MaxHands, kAnyNumber, double)                                                 \
    FIELD(88, SequentialLossLimit, kAnyNumber, double)                                      \
    FIELD(89, UpgradeAmount, kAnyNumber, double)                                            \
    FIELD(119, LossIncrements, kAnyNumber, double, 10)                                      \
    FIELD(120, WinIncrements, kAnyNumber, double, 10)                                       \
    FIELD(146, UpgradeEnabled, kAnyNumber, double)                                          \
    FIELD(147, AccumulatorEnabled, kAnyNumber, double)                                      \
    FIELD(148, ConsecutiveEnabled, kAnyNumber, double)                                      \
    FIELD(149, ScenarioBaseBet, kAnyNumber, double)                                         \
    FIELD(150, ScenarioBuyInAmount, kAnyNumber, double)                                     \
    FIELD(151, ScenarioReservedItem, kAnyNumber, double)                                    \
    FIELD(152, ScenarioAccumulatorBets, kAnyNumber, double, 4)                              \
    FIELD(153, ScenarioAccumulatorLevels, kAnyNumber, double, 4)                            \
    FIELD(154, ScenarioGoal, kAnyNumber, double)                                            \
    FIELD(155, ScenarioSequentialLosses, kAnyNumber, double)                                \
    FIELD(156, ScenarioUpgrade, kAnyNumber, double)                                         \
    FIELD(157, ScenarioMaximumHands, kAnyNumber, double)                                    \
    FIELD(158, ScenarioLossIncrements, kAnyNumber, double, 9)                               \
    FIELD(159, ScenarioWinIncrements, kAnyNumber, double, 9)                                \
    END()                                                                                   \
    GROUP(BettingState)                                                                     \
    FIELD(10, CurrentBet, kBetRange, double)                                                \
    FIELD(11, UpgradeNet, kAnyNumber, double)                                               \
    FIELD(12, UnscaledBaseBet, kAnyNumber, double)                                          \
    FIELD(13, PreviousUnitBet, kAnyNumber, double)                                          \
    FIELD(16, BetMultiplier, kAnyNumber, double)                                            \
    FIELD(50, ScaledAccumulatorLevel1, kAnyNumber, double)                                  \
    FIELD(51, ScaledAccumulatorLevel2, kAnyNumber, double)                                  \
    FIELD(52, ScaledAccumulatorLevel3, kAnyNumber, double)                                  \
    FIELD(53, ScaledAccumulatorLevel4, kAnyNumber, double)                                  \
    FIELD(54, ScaledAccumulatorLevel5, kAnyNumber, double)                                  \
    FIELD(55, UnitBet, kAnyNumber, double)                                                  \
    FIELD(56, ScaledBaseBet, kAnyNumber, double)                                            \
    FIELD(57, ScaledAccumulatorBet1, kAnyNumber, double)                                    \
    FIELD(58, ScaledAccumulatorBet2, kAnyNumber, double)                                    \
    FIELD(59, ScaledAccumulatorBet3, kAnyNumber, double)                                    \
    FIELD(60, ScaledAccumulatorBet4, kAnyNumber, double)                                    \
    FIELD(61, ScaledAccumulatorBet5, kAnyNumber, double)                                    \
    FIELD(93, BettingSpare, kAnyNumber, double)                                             \
    FIELD(94, UnscaledAccumulatorBet1, kAnyNumber, double)                                  \
    FIELD(95, UnscaledAccumulatorBet2, kAnyNumber, double)                                  \
    FIELD(96, UnscaledAccumulatorBet3, kAnyNumber, double)                                  \
    FIELD(97, UnscaledAccumulatorBet4, kAnyNumber, double)                                  \
    FIELD(98, UnscaledAccumulatorBet5, kAnyNumber, double)                                  \
    FIELD(99, UnscaledAccumulatorLevel1, kAnyNumber, double)                                \
    FIELD(100, UnscaledAccumulatorLevel2, kAnyNumber, double)                               \
    FIELD(101, UnscaledAccumulatorLevel3, kAnyNumber, double)                               \
    FIELD(102, UnscaledAccumulatorLevel4, kAnyNumber, double)                               \
    FIELD(103, UnscaledAccumulatorLevel5, kAnyNumber, double)                               \
    FIELD(104, UpgradeFactor, kUpgradeFactorRange, int)                                     \
    END()                                                                                   \
    GROUP(Bankroll)                                                                         \
    FIELD(8, Accumulator, kAnyNumber, double)                                               \
    FIELD(9, PlayerBankroll, kAnyNumber, double)                                            \
    FIELD(63, BuyIn, kAnyNumber, double)                                                    \
    FIELD(65, BankrollFloor, kAnyNumber, double)                                            \
    END()                                                                                   \
    GROUP(ShoeState)                                                                        \
    FIELD(14, ReshuffleCount, kReshuffleRange, int)                                         \
    FIELD(49, ShoePosition, kShoePositionRange, int)                                        \
    FIELD(67, ShoeDeckCount, kDeckRange, int)                                               \
    FIELD(68, ShoeSpare1, kAnyNumber, double)                                               \
    FIELD(69, ShoeSpare2, kAnyNumber, double)                                               \
    FIELD(70, ShoeSpare3, kAnyNumber, double)                                               \
    FIELD(71, ShoeSpare4, kAnyNumber, double)                                               \
    FIELD(72, ShoeSpare5, kAnyNumber, double)                                               \
    FIELD(73, ShoeSpare6, kAnyNumber, double)                                               \
    FIELD(85, DiscardCount, kShoePositionRange, int)                                        \
    FIELD(86, BurnEndPosition, kShoePositionRange, int)                                     \
    FIELD(87, CutCardPosition, kCutCardRange, int)                                          \
    FIELD(105, ShoeSpareCards, kAnyInt, int, 520)                                           \
    FIELD(106, Shoe, kCardValueRange, int, 520)                                             \
    FIELD(109, DiscardTray, kCardValueRange, int, 520)                                      \
    FIELD(110, ShuffleWorkArea, kCardValueRange, int, 520)                                  \
    FIELD(111, ShuffleStub, kCardValueRange, int, 520)                                      \
    END()                                                                                   \
    GROUP(RoundState)                                                                       \
    FIELD(17, CurrentHand, kHandRange, int)                                                 \
    FIELD(18, HandsInPlay, kHandRange, int)                                                 \
    FIELD(19, PlayerCardCount, kCardCountRange, int)                                        \
    FIELD(20, DisplayCardIndex, kCardLoopRange, int)                                        \
    FIELD(21, HardTotal, kHardTotalRange, int)                                              \
    FIELD(22, SoftTotal, kSoftTotalRange, int)                                              \
    FIELD(25, DealerCardCount, kCardCountRange, int)                                        \
    FIELD(26, PlayerTurnOver, kFlagRange, int)                                              \
    FIELD(27, HandBusted, kFlagRange, int)                                                  \
    FIELD(28, RoundSpare1, kAnyNumber, double)                                              \
    FIELD(29, RoundSpare2, kAnyNumber, double)                                              \
    FIELD(30, RoundSpare3, kAnyNumber, double)                                              \
    FIELD(31, HandOutcomeTexts, kNoRange, std::string, kMaxHands)                           \
    FIELD(32, HandNote, kNoRange, std::string)                                              \
    FIELD(48, SplitHands, kHandRange, int)                                                  \
    FIELD(74, AcesSplit, kFlagRange, int)                                                   \
    FIELD(75, HandDoubled, kFlagRange, int)                                                 \
    FIELD(76, HandStoodSoft, kFlagRange, int)                                               \
    FIELD(77, HandIsBlackjack, kFlagRange, int)                                             \
    FIELD(78, DealerHasBlackjack, kFlagRange, int)                                          \
    FIELD(79, HandWasSplit, kFlagRange, int)                                                \
    FIELD(80, SettledHandResult, kResultRange, int)                                         \
    FIELD(83, SettledHandHardTotal, kHardTotalRange, int)                                   \
    FIELD(84, SettledHandSoftTotal, kSoftTotalRange, int)                                   \
    FIELD(107, HandCards, kCardValueRange, int, kMaxCards, kMaxHands)                       \
    FIELD(108, DealerCards, kCardValueRange, int, kMaxCards)                                \
    FIELD(112, HandCardPictures, kCardFaceRange, int, kMaxCards, kMaxHands)                 \
    FIELD(113, HandCardSuits, kCardFaceRange, int, kMaxCards, kMaxHands)                    \
    FIELD(114, DealerCardPictures, kCardFaceRange, int, kMaxCards)                          \
    FIELD(115, DealerCardSuits, kCardFaceRange, int, kMaxCards)                             \
    FIELD(118, HandCardCounts, kCardCountRange, int, kMaxHands)                             \
    FIELD(123, HandHardTotals, kHardTotalRange, int, kMaxHands)                             \
    FIELD(124, HandSoftTotals, kSoftTotalRange, int, kMaxHands)                             \
    FIELD(125, HandBlackjackFlags, kFlagRange, int, kMaxHands)                              \
    FIELD(126, HandDoubledFlags, kFlagRange, int, kMaxHands)                                \
    FIELD(127, HandResultCodes, kResultRange, int, kMaxHands)                               \
    FIELD(128, HandSoftStandFlags, kFlagRange, int, kMaxHands)                              \
    FIELD(129, ActiveHand, kHandRange, int)                                                 \
    END()                                                                                   \
    GROUP(SimulationStatistics)                                                             \
    FIELD(15, MaxNet, kAnyNumber, double)                                                   \
    FIELD(23, LastConsecutiveWins, kCountRange, std::int64_t)                               \
    FIELD(24, LastWinDoubled, kFlagRange, int)                                              \
    FIELD(33, HandBusts, kCountRange, std::int64_t)                                         \
    FIELD(34, DealerBusts, kCountRange, std::int64_t)                                       \
    FIELD(35, HandWins, kCountRange, std::int64_t)                                          \
    FIELD(36, Pushes, kCountRange, std::int64_t)                                            \
    FIELD(37, OutcomeSpare, kAnyNumber, double)                                             \
    FIELD(38, DealerWins, kCountRange, std::int64_t)                                        \
    FIELD(39, DoubleDownWins, kCountRange, std::int64_t)                                    \
    FIELD(40, DoubleDownHands, kCountRange, std::int64_t)                                   \
    FIELD(41, SoftStandWins, kCountRange, std::int64_t)                                     \
    FIELD(42, SoftStandHands, kCountRange, std::int64_t)                                    \
    FIELD(43, ConsecutiveLosses, kCountRange, std::int64_t)                                 \
    FIELD(44, ConsecutiveWins, kCountRange, std::int64_t)                                   \
    FIELD(45, MaxConsecutiveLosses, kCountRange, std::int64_t)                              \
    FIELD(46, MaxConsecutiveWins, kCountRange, std::int64_t)                                \
    FIELD(47, MaxAccumulator, kAnyNumber, double)                                           \
    FIELD(62, RunResultsCount, kCountRange, std::int64_t)                                   \
    FIELD(81, TotalHands, kCountRange, std::int64_t)                                        \
    FIELD(82, TotalWins, kCountRange, std::int64_t)                                         \
    FIELD(121, LossStreakCounts, kCountRange, std::int64_t, 10)                             \
    FIELD(122, WinStreakCounts, kCountRange, std::int64_t, 10)                              \
    END()                                                                                   \
    GROUP(StrategyStatistics)                                                               \
    FIELD(90, StrategyCellSpare, kAnyNumber, double)                                        \
    FIELD(91, StrategyCellRow, kStrategyRowRange, std::int64_t)                             \
    FIELD(92, StrategyCellUpCard, kUpCardRange, std::int64_t)                               \
    FIELD(164, StatisticsRowPrefix, kNoRange, std::string)                                  \
    FIELD(165, GroupColumnHands, kCountRange, std::int64_t, 10, 3)                          \
    FIELD(166, GroupColumnWins, kCountRange, std::int64_t, 10, 3)                           \
    FIELD(167, GroupWins, kCountRange, std::int64_t, 3)                                     \
    FIELD(168, GroupHands, kCountRange, std::int64_t, 3)                                    \
    FIELD(169, GroupPercents, kAnyNumber, double, 3)                                        \
    FIELD(170, StrategyCellPercents, kAnyNumber, double, 10, kStrategyRows)                 \
    FIELD(172, StrategyCellWins, kCountRange, std::int64_t, 10, kStrategyRows)              \
    FIELD(173, StrategyCellHands, kCountRange, std::int64_t, 10, kStrategyRows)             \
    FIELD(174, StrategyCellWinsSnapshot, kCountRange, std::int64_t, 10, kStrategyRows)      \
    FIELD(175, StrategyCellHandsSnapshot, kCountRange, std::int64_t, 10, kStrategyRows)     \
    FIELD(176, StrategyRowWins, kCountRange, std::int64_t, kStrategyRows)                   \
    FIELD(177, StrategyRowHands, kCountRange, std::int64_t, kStrategyRows)                  \
    END()

// Leaves its brace open on purpose: the FIELD entries that follow become the struct's members, and
// the END entry supplies the closing brace. Each GROUP in the list therefore needs its own END
// before the next GROUP; if one were left out, the next group would be declared as a nested struct
// inside the current one, and its name would not be found as a base of the record. For example,
// GROUP(Bankroll) becomes the opening of struct Bankroll, with four doubles after it. Members are
// public by default in a struct, which lets the record expose them directly.
#define BJ_DECLARE_GROUP(group) struct group {
// The type and its bounds arrive as the variable arguments, commas included, so FIELD(165,
// GroupColumnHands, kCountRange, std::int64_t, 10, 3) declares FieldType<std::int64_t, 10, 3>
// GroupColumnHands, 11 arrays of 4 counts. Position and range are dropped here: changing either
// leaves the struct as it was, and members lie in the order of the list, not of their positions.
// The empty braces set numbers to zero, through all array levels, and leave texts empty. Zero is
// only a starting value and need not lie in the field's range: NumberOfDecks starts at 0, while
// kDeckRange runs from 2 to 8.
#define BJ_DECLARE_FIELD(position, name, range, ...) FieldType<__VA_ARGS__> name{};
// Carries the struct's closing brace and its semicolon, which is why the list entries themselves
// end in no semicolon. It is defined with empty parentheses because the list writes END(); without
// them, the parentheses would be left behind after the brace and the declaration would not
// compile.
#define BJ_DECLARE_END() };
// Passes the three macros by name. A function-like macro name with no parenthesis after it is not
// expanded as an argument, so each is put in place of GROUP, FIELD or END first and expanded only
// when the list's text is scanned again. The result is twelve structs on one logical line, so a
// compiler may report a mistake in any entry here. Field names must be unique across all groups,
// not just within one: the same name in two bases would make state.Name ambiguous. A new group
// must also be added to the base list of ProgramState, or its struct exists but is no part of the
// record.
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

}  // namespace bj
