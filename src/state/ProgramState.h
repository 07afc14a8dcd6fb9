#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace bj {

// The one program-wide record. Each group is a sub-record; ProgramState derives from all twelve so
// that every field is reached by its own name (state.HandCards[k][h]) while the groups stay whole.
// Arrays are sized upper bound + 1: index 0 exists although most operations start at 1.
// Two-dimensional arrays keep the index order of their names: HandCards[card][hand],
// StrategyCellWins[dealerCard][row].

struct WindowState {
    int StopRequested{};
    int SimulationStarted{};
    int CardDisplayEnabled{};
    int EditedStrategySection{};
    std::array<std::string, 10> HandCardCaptions{};
    std::array<std::string, 20> HandCountCaptions{};
    int SelectedLossIncrement{};
    int SelectedWinIncrement{};
    int SelectedScenarioField{};
    int SelectedAccumulatorBet{};
    int SelectedAccumulatorLevel{};
    int HistogramOpen{};
    int SimulationStatisticsOpen{};
    int ScenarioDataOpen{};
    int StrategyStatisticsOpen{};
    double SimulationSpare{};
    std::string HelpTopic{};
    int HelpIndexFirstRecord{};
    int HelpIndexLastRecord{};
    double HelpSpare{};
};

struct ControlFileNames {
    std::string ControlFileSpare{};
    std::string StrategyFileName{};
    std::string ScenarioFileName{};
    std::string CasinoFileName{};
};

struct FileSelection {
    int CasinoFileSelected{};
    std::string SelectedCasinoFile{};
    int StrategyFileSelected{};
    std::string SelectedStrategyFile{};
    int ScenarioFileSelected{};
    std::string SelectedScenarioFile{};
};

struct CasinoRules {
    int DealerStopRule{};
    int SplitsAllowed{};
    int NumberOfDecks{};
};

struct StrategyTable {
    std::array<std::string, 71> StrategyRowCells{};
    std::array<double, 71> StrategyRowKeys{};
};

struct ScenarioSettings {
    double Goal{};
    double MaxHands{};
    double SequentialLossLimit{};
    double UpgradeAmount{};
    std::array<double, 11> LossIncrements{};
    std::array<double, 11> WinIncrements{};
    double UpgradeEnabled{};
    double AccumulatorEnabled{};
    double ConsecutiveEnabled{};
    double ScenarioBaseBet{};
    double ScenarioBuyInAmount{};
    double ScenarioReservedItem{};
    std::array<double, 5> ScenarioAccumulatorBets{};
    std::array<double, 5> ScenarioAccumulatorLevels{};
    double ScenarioGoal{};
    double ScenarioSequentialLosses{};
    double ScenarioUpgrade{};
    double ScenarioMaximumHands{};
    std::array<double, 10> ScenarioLossIncrements{};
    std::array<double, 10> ScenarioWinIncrements{};
};

struct BettingState {
    double CurrentBet{};
    double UpgradeNet{};
    double UnscaledBaseBet{};
    double PreviousUnitBet{};
    double BetMultiplier{};
    double ScaledAccumulatorLevel1{};
    double ScaledAccumulatorLevel2{};
    double ScaledAccumulatorLevel3{};
    double ScaledAccumulatorLevel4{};
    double ScaledAccumulatorLevel5{};
    double UnitBet{};
    double ScaledBaseBet{};
    double ScaledAccumulatorBet1{};
    double ScaledAccumulatorBet2{};
    double ScaledAccumulatorBet3{};
    double ScaledAccumulatorBet4{};
    double ScaledAccumulatorBet5{};
    double BettingSpare{};
    double UnscaledAccumulatorBet1{};
    double UnscaledAccumulatorBet2{};
    double UnscaledAccumulatorBet3{};
    double UnscaledAccumulatorBet4{};
    double UnscaledAccumulatorBet5{};
    double UnscaledAccumulatorLevel1{};
    double UnscaledAccumulatorLevel2{};
    double UnscaledAccumulatorLevel3{};
    double UnscaledAccumulatorLevel4{};
    double UnscaledAccumulatorLevel5{};
    int UpgradeFactor{};
};

struct Bankroll {
    double Accumulator{};
    double PlayerBankroll{};
    double BuyIn{};
    double BankrollFloor{};
};

struct ShoeState {
    int ReshuffleCount{};
    int ShoePosition{};
    int ShoeDeckCount{};
    double ShoeSpare1{};
    double ShoeSpare2{};
    double ShoeSpare3{};
    double ShoeSpare4{};
    double ShoeSpare5{};
    double ShoeSpare6{};
    int DiscardCount{};
    int BurnEndPosition{};
    int CutCardPosition{};
    std::array<int, 521> ShoeSpareCards{};
    std::array<int, 521> Shoe{};
    std::array<int, 521> DiscardTray{};
    std::array<int, 521> ShuffleWorkArea{};
    std::array<int, 521> ShuffleStub{};
};

struct RoundState {
    int CurrentHand{};
    int HandsInPlay{};
    int PlayerCardCount{};
    int DisplayCardIndex{};
    int HardTotal{};
    int SoftTotal{};
    int DealerCardCount{};
    int PlayerTurnOver{};
    int HandBusted{};
    double RoundSpare1{};
    double RoundSpare2{};
    double RoundSpare3{};
    std::array<std::string, 16> HandOutcomeTexts{};
    std::string HandNote{};
    int SplitHands{};
    int AcesSplit{};
    int HandDoubled{};
    int HandStoodSoft{};
    int HandIsBlackjack{};
    int DealerHasBlackjack{};
    int HandWasSplit{};
    int SettledHandResult{};
    int SettledHandHardTotal{};
    int SettledHandSoftTotal{};
    std::array<std::array<int, 16>, 16> HandCards{};
    std::array<int, 16> DealerCards{};
    std::array<std::array<int, 16>, 16> HandCardPictures{};
    std::array<std::array<int, 16>, 16> HandCardSuits{};
    std::array<int, 16> DealerCardPictures{};
    std::array<int, 16> DealerCardSuits{};
    std::array<int, 16> HandCardCounts{};
    std::array<int, 16> HandHardTotals{};
    std::array<int, 16> HandSoftTotals{};
    std::array<int, 16> HandBlackjackFlags{};
    std::array<int, 16> HandDoubledFlags{};
    std::array<int, 16> HandResultCodes{};
    std::array<int, 16> HandSoftStandFlags{};
    int ActiveHand{};
};

struct SimulationStatistics {
    double MaxNet{};
    std::int64_t LastConsecutiveWins{};
    int LastWinDoubled{};
    std::int64_t HandBusts{};
    std::int64_t DealerBusts{};
    std::int64_t HandWins{};
    std::int64_t Pushes{};
    double OutcomeSpare{};
    std::int64_t DealerWins{};
    std::int64_t DoubleDownWins{};
    std::int64_t DoubleDownHands{};
    std::int64_t SoftStandWins{};
    std::int64_t SoftStandHands{};
    std::int64_t ConsecutiveLosses{};
    std::int64_t ConsecutiveWins{};
    std::int64_t MaxConsecutiveLosses{};
    std::int64_t MaxConsecutiveWins{};
    double MaxAccumulator{};
    std::int64_t RunResultsCount{};
    std::int64_t TotalHands{};
    std::int64_t TotalWins{};
    std::array<std::int64_t, 11> LossStreakCounts{};
    std::array<std::int64_t, 11> WinStreakCounts{};
};

struct StrategyStatistics {
    double StrategyCellSpare{};
    std::int64_t StrategyCellRow{};
    std::int64_t StrategyCellUpCard{};
    std::string StatisticsRowPrefix{};
    std::array<std::array<std::int64_t, 4>, 11> GroupColumnHands{};
    std::array<std::array<std::int64_t, 4>, 11> GroupColumnWins{};
    std::array<std::int64_t, 4> GroupWins{};
    std::array<std::int64_t, 4> GroupHands{};
    std::array<double, 4> GroupPercents{};
    std::array<std::array<double, 71>, 11> StrategyCellPercents{};
    std::array<std::array<std::int64_t, 71>, 11> StrategyCellWins{};
    std::array<std::array<std::int64_t, 71>, 11> StrategyCellHands{};
    std::array<std::array<std::int64_t, 71>, 11> StrategyCellWinsSnapshot{};
    std::array<std::array<std::int64_t, 71>, 11> StrategyCellHandsSnapshot{};
    std::array<std::int64_t, 71> StrategyRowWins{};
    std::array<std::int64_t, 71> StrategyRowHands{};
};

struct ProgramState : WindowState, ControlFileNames, FileSelection, CasinoRules, StrategyTable, ScenarioSettings, BettingState, Bankroll, ShoeState, RoundState, SimulationStatistics, StrategyStatistics {};

}  // namespace bj
