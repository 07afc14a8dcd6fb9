#pragma once

// The hand engine: the shoe, hand totals and the playing decision, a whole simulated round and
// the round's steps that the interactive table takes one at a time, outcomes and settlement, the
// betting progression, the run reset and the end-of-hand step.
//
// Every operation works on the one ProgramState and leaves its results there; a few also return
// what their caller asks of them next (a card's value, the decision, whether a limit holds, the
// dealer's stop). What an operation needs beyond the state comes in an EngineContext:
// the random source, the table display of the play window that asked, and - for the simulation
// window - the few controls of its own that a round and the end-of-hand step set. The engine never
// sees a control; a null display serves benchmarks.
//
// Both play windows use these operations. Where the two windows' forms differ (the run reset, the
// reshuffle rule, the opening deal's skips, when an outcome is shown, the order of a dealer card's
// faces) the context's `window` says which form runs.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "state/ProgramState.h"
#include "state/Random.h"

namespace bj {

// ---- Codes ------------------------------------------------------------------------------------

// TableDisplayAction: what the table display draws.
inline constexpr int kShowPreviousMoney = 1;  // GcumPrevious, GnetPrevious, GbetCurrent
inline constexpr int kHideCards = 2;          // Image1(0..14), Image2(0..14)
inline constexpr int kShowPlayerHand = 3;     // current hand's cards and txtHandCount
inline constexpr int kEndOfHandNothing = 4;   // draws nothing
inline constexpr int kShowDealerHand = 5;     // dealer's cards and txtDealerCount
inline constexpr int kDealerBlackjackNothing = 6;  // draws nothing
inline constexpr int kShowOutcome = 7;        // txtEvaluation = HandOutcomeTexts(CurrentHand)
inline constexpr int kShowCurrentMoney = 8;   // GcumCurrent, GnetCurrent, GbetNext, ConLoss, ConWin
inline constexpr int kShowRiffleIndicator = 9;   // ReshufInd "RS"
inline constexpr int kClearIndicator = 10;       // ReshufInd ""
inline constexpr int kUnusedNothing = 11;        // draws nothing; nothing asks for it
inline constexpr int kNothing = 12;              // draws nothing
inline constexpr int kShowNewShoeIndicator = 13; // ReshufInd "RR" (and any other code)

// PlayDecision.
inline constexpr int kHit = 0;
inline constexpr int kDoubleDown = 1;
inline constexpr int kSplit = 2;
inline constexpr int kStand = 3;

// HandResult.
inline constexpr int kLoss = 0;
inline constexpr int kWin = 1;
inline constexpr int kPush = 2;

// ShuffleKind: 1 a new shoe; any other value riffles the discard tray.
inline constexpr int kNewShoe = 1;
inline constexpr int kRiffle = 2;

// DiscardSource: 1 the table's cards, 2 the skipped cards up to BurnEndPosition, any other the
// rest of the shoe.
inline constexpr int kTableCards = 1;
inline constexpr int kSkippedCards = 2;
inline constexpr int kRestOfShoe = 3;

// HandSide: 2 the dealer, any other value the current player hand.
inline constexpr int kPlayerSide = 1;
inline constexpr int kDealerSide = 2;

// HandOutcome texts.
inline constexpr std::string_view kHandWins = "Hand Wins";
inline constexpr std::string_view kDealerBusts = "Dealer Busts";
inline constexpr std::string_view kDealerWins = "Dealer Wins";
inline constexpr std::string_view kHandBusts = "Hand Busts";
inline constexpr std::string_view kPushText = "Push";


// SeventeenRule, the dealer's stop rule.
inline constexpr int kSoftSeventeen = 0;  // stands on soft 17
inline constexpr int kHardSeventeen = 1;  // draws to soft 17

// ---- What the engine asks of the window -------------------------------------------------------

// The table of the play window that asked. The window draws from ProgramState (the same record
// the engine works on).
class TableDisplay {
public:
    virtual ~TableDisplay() = default;
    // One TableDisplayAction (the codes above; 4, 6, 11 and 12 draw nothing, any unknown code
    // shows "RR").
    virtual void UpdateTableDisplay(int action) = 0;
    // lblPctShoe := PercentOfShoeUsedText(state).
    virtual void ShowPercentOfShoeUsed() = 0;
};

// Draws nothing (benchmarks, the engine driver, tests that need no table).
class NullTableDisplay final : public TableDisplay {
public:
    void UpdateTableDisplay(int) override {}
    void ShowPercentOfShoeUsed() override {}
};

// The simulation window's own controls and services that PlayRound and CheckLimitsAndReshuffle
// use (frmSimulation implements it; the interactive window and benchmarks pass none).
class SimulationControls {
public:
    virtual ~SimulationControls() = default;
    // Start of a round: the refresh trigger of every open display window, in the order Histogram,
    // Simulation Statistics, Scenario Data, Strategy Statistics (each whose open flag is 1).
    virtual void RefreshDisplayWindows() = 0;
    // Start of a round: hide lblSplit, lblHandSplit, scrHandSplit and txtStrategy.
    virtual void HideRoundControls() = 0;
    // txtStrategy := note ("Double Down" or "Soft"); show txtStrategy.
    virtual void ShowStrategyNote(std::string_view note) = 0;
    // A split while the card display is on: lblHandSplit := hand (already formatted "#0"); show
    // lblHandSplit and scrHandSplit.
    virtual void ShowHandSplit(std::string_view hand) = 0;
    // Every split: lblSplit := text ("2 hand split"); when makeVisible, show lblSplit (otherwise
    // leave its visibility as it is: with the card display off it stays hidden).
    virtual void ShowSplitCount(std::string_view text, bool makeVisible) = 0;
    // End of a round with a split while the card display is on: set scrHandSplit to 1 (its Change
    // runs when that changes the value) and then run its Change handler, the review of hand 1.
    virtual void ReviewSplitHands() = 0;
    // A limit of the scenario: show lblSplit with "Simulation Limits Reached"; disable Timer1;
    // hide ComEndCont; enable mnuBJ(1) "Run Simulation" and mnuBJDisplay(5) "Strategy Statistics".
    virtual void ShowLimitsReached() = 0;
};

// Which window's form of an operation runs.
enum class PlayWindow { Simulation, Interactive };

struct EngineContext {
    Random& rng;
    TableDisplay& display;
    // The simulation window's controls; null when there are none to set (interactive window,
    // benchmarks, tests).
    SimulationControls* simulation = nullptr;
    PlayWindow window = PlayWindow::Simulation;
    // Seeds rng from the time of day (the interactive forms of ResetRun and ReshuffleIfDue do
    // this); empty: no seeding.
    std::function<void()> seedFromClock{};
};

// ---- Shoe, shuffling and discards -------------------------------------------------------------

// Rebuilds Shoe(1 .. 52 x decks) and sets CutCardPosition: a new shoe (kind 1, which also writes
// the ordered shoe into DiscardTray) or a riffle of DiscardTray(1 .. N) (any other kind), both
// ending with the final cut. Leaves ShoePosition, DiscardCount and ReshuffleCount alone; burns no
// card. Decks outside 2..8, which no loader lets through, stop a checked build; a release build
// holds them to the nearest of them.
void ShuffleShoe(ProgramState& st, EngineContext& ctx, int kind, int decks);

// Appends cards to DiscardTray(DiscardCount + 1 ...): source 1 the table's cards (hands
// HandsInPlay down to 1, each from its last card down, then the dealer's from the last down;
// leaves CurrentHand 0 and PlayerCardCount at hand 1's count), 2 Shoe(ShoePosition + 1 ..
// BurnEndPosition), any other the rest of the shoe Shoe(ShoePosition + 1 .. 52 x ShoeDeckCount).
// Never moves ShoePosition.
void CollectDiscards(ProgramState& st, int source);

// The share of the shoe taken, 100 x ShoePosition / (52 x ShoeDeckCount), as "##0" (halves up).
int PercentOfShoeUsed(const ProgramState& st);
std::string PercentOfShoeUsedText(const ProgramState& st);
// Asks the context's display to write it (lblPctShoe of the calling window).
void ShowPercentOfShoeUsed(EngineContext& ctx);

// Take a card: ShoePosition + 1 and the card there. When the shoe has no card left, the discard
// tray's cards (not those on the table) are first placed at random into the end of the shoe and
// dealing goes on there; no card beyond 52 x ShoeDeckCount is ever taken.
int TakeCard(ProgramState& st, EngineContext& ctx);
// Skip count cards into the tray (other seats, the dealer-pass burns): BurnEndPosition :=
// ShoePosition + count, CollectDiscards(2), ShoePosition := BurnEndPosition. With too few cards
// left the tray goes back into the shoe first (as TakeCard). Count 0 skips nothing.
void SkipCards(ProgramState& st, EngineContext& ctx, int count);
// The burn card after every shuffle: DiscardCount := 1, DiscardTray(1) := Shoe(1), ShoePosition := 1.
void BurnCard(ProgramState& st);

// A shoe whose positions came back without its cards (a recall of "inter.dat", which holds the
// positions and counts but one element of each card array): the cards are made to agree with the
// recalled ShoePosition and ShoeDeckCount, with no round on the table. A shoe array built for
// another number of decks than ShoeDeckCount (builtForDecks), or one that does not hold exactly the
// cards of its decks (a refill has dealt it past its first cards again), is replaced by a new shoe,
// CutCardPosition kept. Then the tray holds exactly the cards the shoe gave out, Shoe(1 ..
// ShoePosition), and DiscardCount := ShoePosition: every card is in the shoe after the position or
// in the tray. Draws only for a new shoe.
void RestoreRecalledShoe(ProgramState& st, EngineContext& ctx, int builtForDecks);

// Takes a card into DealerCards(card) with its faces. Simulation window: picture (tens) then
// suit; interactive window: suit then picture (tens). Returns the card's value.
int DealDealerCard(ProgramState& st, EngineContext& ctx, int card);
// The seats at the table, the player's included: 1 + floor(8u), then 1, 2 or 3 for 2, 3 or 4
// decks (the draw is made in every case).
int DrawSeatCount(ProgramState& st, EngineContext& ctx);

// ---- Hand totals and playing decision ---------------------------------------------------------

// HardTotal and SoftTotal of the first count cards of the current player hand (side other than
// 2) or of the dealer (side 2).
void ComputeHandTotals(ProgramState& st, int side, int count);

// The simulation's player: the PlayDecision for the current hand (after ComputeHandTotals for
// it). Sets HandNote, HandIsBlackjack, AcesSplit, HandDoubled, HandStoodSoft and the recorded
// strategy cell (StrategyCellRow, StrategyCellUpCard) as the strategy table says. A blackjack
// (two cards of soft 21, no split) stands whatever the table says, in the cell of row 50.
int DecidePlay(ProgramState& st);

// Indexes the strategy table's keys for DecidePlay and FindStrategyCell; every change of
// StrategyRowKeys is followed by it (the loaders, a recall of "inter.dat", ResetRun).
void IndexStrategyRows(ProgramState& st);

// The interactive window's lookup of the strategy cell a standing hand falls into (after
// ComputeHandTotals for it): clears HandNote and records the cell; reads no mark.
void FindStrategyCell(ProgramState& st);

// ---- A simulated round ------------------------------------------------------------------------

// The flags and per-hand records both play windows clear after the deal: HandDoubled,
// HandStoodSoft, HandWasSplit, HandIsBlackjack, DealerHasBlackjack, AcesSplit, and for hands
// 1..15 the totals, blackjack, doubled and soft-stand flags, result codes and card counts.
void ClearRoundRecords(ProgramState& st);

// Plays one whole round in the simulation window from the deal to the settled money and the next
// bet; everything dealt or skipped is in the discard tray when it returns.
void PlayRound(ProgramState& st, EngineContext& ctx);

// ---- The round's steps ------------------------------------------------------------------------
// PlayRound is made of these steps; the interactive table's buttons take them one at a time, with
// the user deciding in between.

// The opening deal: CurrentHand and HandsInPlay := 1, the money before the round (action 1),
// DealerCardCount := 0, SplitHands := 1; the seat count; the player's first card, the other seats'
// cards, the hole card, the player's second card (PlayerCardCount := 2), in the simulation the
// other seats' cards again, the up card (DealerCardCount := 2); then ClearRoundRecords.
void DealOpeningCards(ProgramState& st, EngineContext& ctx);

// A hand's draw: PlayerCardCount + 1 and a card there for the current hand. Returns its value.
int DrawPlayerCard(ProgramState& st, EngineContext& ctx);

// The turn's limits, one rule for both play windows.
// A hand of kMaxCards takes no more: the simulation's hand then stands, the interactive table's
// Hit and Double Down do nothing.
bool HandTakesCard(const ProgramState& st);
// The current hand's play is over (after its totals): it has doubled down and drawn its one card,
// it is a hand of split aces, which takes one card, or it has busted.
bool HandStands(const ProgramState& st);
// Whether the current round may split once more. SplitsAllowed counts the hands a round may hold;
// "Unlimited" (kUnlimitedSplits) lets the simulation's strategy reach 11 hands and the
// interactive table 15; no round holds more than 15 hands.
bool SplitAllowed(const ProgramState& st, PlayWindow window);

// The interactive table's split of the current hand, refused (false, nothing changes) unless
// SplitAllowed: HandWasSplit := 1, SplitHands and HandsInPlay + 1; the new hand (the last) gets the
// current hand's second card with its faces, that card's totals and a card count of 1;
// PlayerCardCount := 1, so the current hand's next draw is its new second card.
bool SplitHand(ProgramState& st);

// Split aces take one card each: when the current hand's first card is an ace, AcesSplit := 1
// and the hand stands (true). Both windows mark a split of aces so.
bool MarkSplitAces(ProgramState& st);

// The next split hand: its blackjack, doubled and soft-stand flags cleared, CurrentHand + 1,
// PlayerCardCount := 1 (its next draw is its second card).
void NextSplitHand(ProgramState& st);

// Stores the current hand: its totals (HardTotal, SoftTotal), flags and card count into the
// per-hand records of CurrentHand.
void StoreHand(ProgramState& st);

// The interactive table's start of the player's turn after the opening deal: HandBusted and
// PlayerTurnOver := 0, ActiveHand := 1, RoundSpare2 := 2, HandNote and HandOutcomeTexts(1)
// emptied; the player's hand shown (action 3), a blackjack of his noted ("BJ", HandIsBlackjack);
// the dealer's hand shown (action 5) and a blackjack of his (DealerHasBlackjack). Either
// blackjack ends the turn at once: PlayerTurnOver := 1.
void StartPlayersTurn(ProgramState& st, EngineContext& ctx);

// The interactive table's Hit: a hand's draw, the hand shown (action 3), its totals and card
// count stored, HandBusted := 1 when it passed 21 (else 0), the percent of the shoe used. Returns
// HandStands: then the window runs Stay. (The caller first asks HandTakesCard.)
bool Hit(ProgramState& st, EngineContext& ctx);

// The interactive table's Double Down: HandDoubled := 1, HandNote := "DD", then Hit, after which
// the hand stands (true).
bool DoubleDown(ProgramState& st, EngineContext& ctx);

// What plays after a Stay.
enum class NextToPlay { SplitHand, Dealer };

// The interactive table's Stay: the current hand stored with its totals, and with the strategy
// cell it falls into unless it busted. Then, after a split that was not of aces, the next split
// hand becomes current (flags and HandNote cleared, ActiveHand := it) and NextToPlay::SplitHand
// is returned: the window shows that hand and Hits for its second card. Otherwise the second of
// split aces takes its one card and is stored, and the dealer plays (NextToPlay::Dealer).
NextToPlay Stay(ProgramState& st, EngineContext& ctx);

// The dealer's stop rule on HardTotal and SoftTotal: he stands on hard 17 or more and on soft 17
// (rule 0, "Soft 17", and any rule other than 1) or soft 18 (rule 1, "Hard 17") or more.
bool DealerStands(const ProgramState& st);

// The interactive table's dealer's turn: PlayerTurnOver := 1, one card skipped, the dealer's
// hand shown with its hole card; a blackjack of his ends it, as do hands that have all busted;
// otherwise he draws by his stop rule, each card shown with the percent of the shoe used.
void PlayDealersTurn(ProgramState& st, EngineContext& ctx);

// The end of a round: the dealer's totals, DetermineOutcomes and SettleHands (in the simulation
// ComputeNextBet), the table's cards to the tray, the money after the round (action 8).
void EndRound(ProgramState& st, EngineContext& ctx);

// ---- Outcomes, settlement and run statistics --------------------------------------------------

// Judges hands 1 .. HandsInPlay against the dealer's totals (HardTotal, SoftTotal must hold them):
// outcome texts and result codes, the outcome counters and the recorded strategy cell's counts.
// Shows each outcome (action 7): the simulation window only while CardDisplayEnabled is 1, the
// interactive window always.
void DetermineOutcomes(ProgramState& st, EngineContext& ctx);

// Pays or takes each hand's stake (CurrentBet) from PlayerBankroll and Accumulator alike and keeps
// the runs, their maxima and their histograms. A player blackjack against a dealer blackjack is a
// push that changes no money.
void SettleHands(ProgramState& st);

// ---- Betting progression ----------------------------------------------------------------------

// The stake of the next round (CurrentBet) from the scenario's upgrade, accumulator and
// consecutive increments, with MaxAccumulator, MaxNet and the sequential-loss reset. With the
// upgrade on and UpgradeAmount 0 or below, the multiplier is 1.
void ComputeNextBet(ProgramState& st, EngineContext& ctx);

// ---- Run reset and end-of-hand step -----------------------------------------------------------

// Starts a run: a new shoe with its burn card, every counter, run, maximum, histogram and
// strategy-cell count at 0, the bankroll and the first stake. Simulation form: PlayerBankroll :=
// BuyIn, CurrentBet = PreviousUnitBet := ScaledBaseBet. Interactive form: RunResultsCount := 0,
// seeds from the clock, BankrollFloor, BuyIn and PlayerBankroll := 0, CurrentBet =
// PreviousUnitBet := 5. ShoeDeckCount outside 2..8 stops a checked build; a release build first
// holds it to the nearest of them.
void ResetRun(ProgramState& st, EngineContext& ctx);

// Whether a limit of the scenario holds: bankroll used up, MaxHands played, or the net above the
// goal while a losing run is in progress.
bool LimitReached(const ProgramState& st);

// The simulation's end-of-hand step: at a limit, ctx.simulation->ShowLimitsReached(); then
// ReshuffleIfDue. Returns whether a limit was reached.
bool CheckLimitsAndReshuffle(ProgramState& st, EngineContext& ctx);

// The reshuffle rule (both windows): when ShoeDeckCount < 4 or ShoePosition > CutCardPosition,
// collect the rest of the shoe, count the reshuffle, riffle (indicator "RS") or at the 99th
// reshuffle build a new shoe (indicator "RR"; the interactive form seeds from the clock first),
// burn a card, clear the indicator; the interactive form then shows the percent of the shoe used.
void ReshuffleIfDue(ProgramState& st, EngineContext& ctx);

}  // namespace bj
