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
// Both play windows use these operations. Everything the two windows do differently is listed in
// one place, WindowForm below; the context's `window` says which form runs.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "state/ProgramState.h"
#include "state/Random.h"

namespace bj {

// ---- Codes --------------------------------------------------------------------------------------

// TableDisplayAction: what the table display draws. The numbers are the table's own: a code
// without a name shows "RR".
inline constexpr int kShowPreviousMoney = 1;  // GcumPrevious, GnetPrevious, GbetCurrent
inline constexpr int kHideCards = 2;          // Image1(0..14), Image2(0..14)
inline constexpr int kShowPlayerHand = 3;     // current hand's cards and txtHandCount
inline constexpr int kEndOfHandNothing = 4;   // draws nothing
inline constexpr int kShowDealerHand = 5;     // dealer's cards and txtDealerCount
inline constexpr int kDealerBlackjackNothing = 6;  // draws nothing
inline constexpr int kShowOutcome = 7;        // txtEvaluation: the outcome text of CurrentHand
inline constexpr int kShowCurrentMoney = 8;   // GcumCurrent, GnetCurrent, GbetNext, ConLoss, ConWin
inline constexpr int kShowRiffleIndicator = 9;   // ReshufInd "RS"
inline constexpr int kClearIndicator = 10;       // ReshufInd ""
inline constexpr int kUnusedNothing = 11;        // draws nothing; nothing asks for it
inline constexpr int kNothing = 12;              // draws nothing
inline constexpr int kShowNewShoeIndicator = 13; // ReshufInd "RR" (and any other code)

// What the strategy decides for a hand.
enum class PlayDecision { Hit, DoubleDown, Split, Stand };

// HandResult, as HandResultCodes and SettledHandResult store it.
inline constexpr int kLoss = 0;
inline constexpr int kWin = 1;
inline constexpr int kPush = 2;

// How ShuffleShoe builds the shoe: a new shoe, or a riffle of the discard tray.
enum class ShuffleKind { NewShoe, Riffle };

// The cards CollectDiscards puts on the tray: the table's, the skipped cards up to
// BurnEndPosition, or the rest of the shoe.
enum class DiscardSource { TableCards, SkippedCards, RestOfShoe };

// Whose hand ComputeHandTotals adds up: the current player hand or the dealer's.
enum class HandSide { Player, Dealer };

// HandOutcome texts.
inline constexpr std::string_view kHandWins = "Hand Wins";
inline constexpr std::string_view kDealerBusts = "Dealer Busts";
inline constexpr std::string_view kDealerWins = "Dealer Wins";
inline constexpr std::string_view kHandBusts = "Hand Busts";
inline constexpr std::string_view kPushText = "Push";

// SeventeenRule, the dealer's stop rule as casino files and DealerStopRule hold it.
inline constexpr int kSoftSeventeen = 0;  // "Soft 17": stands on soft 17
inline constexpr int kHardSeventeen = 1;  // "Hard 17": draws to soft 17

// The rule a held stop rule plays as: any rule other than "Hard 17" plays as "Soft 17". The
// round, the Casino Rules window and the casino editor all take the rule through this.
constexpr int PlayedStopRule(int rule) { return rule == kHardSeventeen ? kHardSeventeen : kSoftSeventeen; }
// The name of the rule a held stop rule plays as: "Soft 17" or "Hard 17".
constexpr std::string_view StopRuleName(int rule) {
    return PlayedStopRule(rule) == kHardSeventeen ? "Hard 17" : "Soft 17";
}

// The place of a run of n wins or losses in its histogram and in the scenario's increments:
// 1 .. 10, a run of 10 or more at 10 (0 for no run).
constexpr int RunBar(std::int64_t n) { return n < 0 ? 0 : n > 10 ? 10 : static_cast<int>(n); }

// ---- The two play windows -----------------------------------------------------------------------

// Which window's form of an operation runs.
enum class PlayWindow { Simulation, Interactive };

// Everything the engine and the table display do differently in the two windows; every other
// step is the same in both.
struct WindowForm {
    // The opening deal skips the other seats' cards before the hole card, and again before the
    // up card.
    bool seatsBeforeUpCard;
    // A dealer card's faces are drawn suit first, then a ten's picture (else picture first, as
    // for every player card).
    bool dealerSuitFirst;
    // The hands a round may reach when the casino splits "Unlimited".
    int unlimitedSplitHands;
    // HandWasSplit marks only the hand being split, cleared as the next hand comes up (else it
    // marks the round until the next deal).
    bool splitMarkPerHand;
    // The dealer's turn: the other seats draw 1 to 2 x seats cards before each of his passes,
    // each pass shown in the share of the shoe used (else one card is burned before his first
    // pass, and the share is shown with each card he draws).
    bool seatsDrawAtDealerPasses;
    // A dealer blackjack is marked on the table (action 6, which draws nothing).
    bool marksDealerBlackjack;
    // The table shows the round's cards, counts and outcomes only while CardDisplayEnabled is 1
    // (else always).
    bool tableFollowsCardDisplay;
    // The dealer's hole card shows its back, and his count stays hidden, until the player's turn
    // is over (PlayerTurnOver).
    bool hidesHoleCard;
    // The scenario bets: a run starts from its buy-in and base bet and every round ends with the
    // next bet (else the user bets: a run starts at 5 with no bankroll, buy-in, floor or results).
    bool scenarioBets;
    // The generator is seeded from the clock at a run's start and before a new shoe.
    bool seedsFromClock;
    // A reshuffle ends by showing the share of the shoe used.
    bool showsPercentAfterReshuffle;

    // Whether the table shows the round's cards, counts and outcomes now.
    bool showsTable(const ProgramState& st) const { return !tableFollowsCardDisplay || st.CardDisplayEnabled == 1; }
};

inline constexpr WindowForm kSimulationForm{
    .seatsBeforeUpCard = true,
    .dealerSuitFirst = false,
    .unlimitedSplitHands = kUnlimitedSplits,  // the strategy reads "Unlimited" as 11 hands
    .splitMarkPerHand = true,
    .seatsDrawAtDealerPasses = true,
    .marksDealerBlackjack = true,
    .tableFollowsCardDisplay = true,
    .hidesHoleCard = false,
    .scenarioBets = true,
    .seedsFromClock = false,
    .showsPercentAfterReshuffle = false,
};
inline constexpr WindowForm kInteractiveForm{
    .seatsBeforeUpCard = false,
    .dealerSuitFirst = true,
    .unlimitedSplitHands = kMaxHands,  // every hand the table holds
    .splitMarkPerHand = false,
    .seatsDrawAtDealerPasses = false,
    .marksDealerBlackjack = false,
    .tableFollowsCardDisplay = false,
    .hidesHoleCard = true,
    .scenarioBets = false,
    .seedsFromClock = true,
    .showsPercentAfterReshuffle = true,
};

constexpr const WindowForm& formOf(PlayWindow window) {
    return window == PlayWindow::Simulation ? kSimulationForm : kInteractiveForm;
}

// ---- What the engine asks of the window ---------------------------------------------------------

// The table of the play window that asked. The window draws from ProgramState (the same record
// the engine works on).
class TableDisplay {
public:
    virtual ~TableDisplay() = default;
    // One TableDisplayAction (the codes above; 4, 6, 11 and 12 draw nothing, any unknown code
    // shows "RR").
    virtual void UpdateTableDisplay(int action) = 0;
    // Writes PercentOfShoeUsedText into the window's lblPctShoe.
    virtual void DrawPercentOfShoeUsed() = 0;
};

// Draws nothing (benchmarks, the engine driver, tests that need no table).
class NullTableDisplay final : public TableDisplay {
public:
    void UpdateTableDisplay(int) override {}
    void DrawPercentOfShoeUsed() override {}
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
    // Shows the note ("Double Down" or "Soft") in txtStrategy.
    virtual void ShowStrategyNote(std::string_view note) = 0;
    // A split while the card display is on: lblHandSplit shows the hand (already formatted
    // "#0"), and lblHandSplit and scrHandSplit are shown.
    virtual void ShowHandSplit(std::string_view hand) = 0;
    // Every split: lblSplit shows the text ("2 hand split"); when makeVisible, lblSplit is shown
    // (otherwise its visibility stays: with the card display off it stays hidden).
    virtual void ShowSplitCount(std::string_view text, bool makeVisible) = 0;
    // End of a round with a split while the card display is on: scrHandSplit set to 1 (its Change
    // runs when that changes the value), then its Change handler, the review of hand 1.
    virtual void ReviewSplitHands() = 0;
    // A limit of the scenario: lblSplit shows "Simulation Limits Reached"; Timer1 stops;
    // ComEndCont hides; mnuBJ(1) "Run Simulation" and mnuBJDisplay(5) "Strategy Statistics" are
    // enabled.
    virtual void ShowLimitsReached() = 0;
};

struct EngineContext {
    Random& rng;
    TableDisplay& display;
    // The simulation window's controls; null when there are none to set (interactive window,
    // benchmarks, tests).
    SimulationControls* simulation = nullptr;
    PlayWindow window = PlayWindow::Simulation;
    // Seeds rng from the time of day, where the window's form seeds from the clock; empty: no
    // seeding.
    std::function<void()> seedFromClock{};

    const WindowForm& form() const { return formOf(window); }
};

// ---- Shoe, shuffling and discards ---------------------------------------------------------------

// Builds the shoe of `decks` decks anew and places the cut card: a new shoe (which leaves the
// ordered decks in DiscardTray) or a riffle of the discard tray's cards, both ending with the
// final cut. Leaves the positions and counts alone and burns no card. Decks outside 2..8, which
// no loader lets through, stop a checked build; a release build holds them to the nearest.
void ShuffleShoe(ProgramState& st, EngineContext& ctx, ShuffleKind kind, int decks);

// Appends cards to the discard tray in a fixed order, never moving ShoePosition: the table's
// cards (hands from the last to the first, each from its last card down, then the dealer's from
// his last down; leaves no hand current and PlayerCardCount at hand 1's count), the skipped cards
// up to BurnEndPosition, or the rest of the shoe.
void CollectDiscards(ProgramState& st, DiscardSource source);

// The share of the shoe taken, 100 x ShoePosition / (52 x ShoeDeckCount), as "##0" (halves up).
int PercentOfShoeUsed(const ProgramState& st);
std::string PercentOfShoeUsedText(const ProgramState& st);
// Shows it on the calling window's table (lblPctShoe).
void ShowPercentOfShoeUsed(EngineContext& ctx);

// Takes the next card of the shoe. When the shoe has no card left, the discard tray's cards (not
// those on the table) are first placed at random into the end of the shoe and dealing goes on
// there; no card beyond 52 x ShoeDeckCount is ever taken.
int TakeCard(ProgramState& st, EngineContext& ctx);
// Skips count cards into the tray (other seats, the dealer-pass burns), with BurnEndPosition at
// the last of them. With too few cards left the tray goes back into the shoe first (as TakeCard).
// Count 0 skips nothing (BurnEndPosition is then the position).
void SkipCards(ProgramState& st, EngineContext& ctx, int count);
// The burn card after every shuffle: the shoe's first card is taken and is the tray's only card.
void BurnCard(ProgramState& st);

// A shoe whose positions came back without its cards (a recall of "inter.dat", which holds the
// positions and counts but one element of each card array): the cards are made to agree with the
// recalled ShoePosition and ShoeDeckCount, with no round on the table. A shoe array built for
// another number of decks than ShoeDeckCount (builtForDecks), or one that does not hold exactly the
// cards of its decks (a refill has dealt it past its first cards again), is replaced by a new shoe,
// its cut card kept. Then the tray holds exactly the cards the shoe gave out and every card is in
// the shoe after the position or in the tray. Draws only for a new shoe.
void RestoreRecalledShoe(ProgramState& st, EngineContext& ctx, int builtForDecks);

// The seats at the table, the player's included: 1 + floor(8u), then 1, 2 or 3 for 2, 3 or 4
// decks (the draw is made in every case).
int DrawSeatCount(ProgramState& st, EngineContext& ctx);

// ---- Hand totals and playing decision -----------------------------------------------------------

// HardTotal and SoftTotal of the first count cards of the current player hand or of the dealer.
void ComputeHandTotals(ProgramState& st, HandSide side, int count);

// The simulation's player: the decision for the current hand (after ComputeHandTotals for it).
// Sets HandNote, HandIsBlackjack, AcesSplit, HandDoubled, HandStoodSoft and the recorded
// strategy cell as the strategy table says. A blackjack stands whatever the table says, in the
// cell of row 50; a pair is split only while CanSplit.
PlayDecision DecidePlay(ProgramState& st);

// Indexes the strategy table's keys for DecidePlay and FindStrategyCell; every change of
// StrategyRowKeys is followed by it (the loaders, a recall of "inter.dat", ResetRun).
void IndexStrategyRows(ProgramState& st);

// The interactive window's lookup of the strategy cell a standing hand falls into (after
// ComputeHandTotals for it): clears HandNote and records the cell; reads no mark.
void FindStrategyCell(ProgramState& st);

// ---- Blackjack and the split --------------------------------------------------------------------

// A blackjack: a hand's first two cards make 21, an ace and a ten-valued card.
constexpr bool IsBlackjack(int cards, int softTotal) { return cards == 2 && softTotal == 21; }

// The round has had no split: its one hand is the one dealt (SplitHands counts the round's
// hands, 1 from the deal). A player's two cards of 21 are a blackjack only then.
inline bool NoSplitYet(const ProgramState& st) { return st.SplitHands == 1; }

// The current player hand holds a blackjack (after its totals).
inline bool PlayerHoldsBlackjack(const ProgramState& st) {
    return IsBlackjack(st.PlayerCardCount, st.SoftTotal) && NoSplitYet(st);
}

// The dealer holds a blackjack (after his totals).
inline bool DealerHoldsBlackjack(const ProgramState& st) { return IsBlackjack(st.DealerCardCount, st.SoftTotal); }

// The most hands the round may reach by splitting: SplitsAllowed 1 .. 10 as it says (1 never
// splits), "Unlimited" as the window's form says, never more than a round holds. A limit no loader
// lets through (the casino editor shows such a file) keeps what each window made of it: the
// simulation plays one up to 15 as given and any other as 15 hands, the interactive table one
// below 1 as no split and one above "Unlimited" as 15 hands.
int SplitHandLimit(const ProgramState& st, PlayWindow window);

// Whether the round is below its split limit.
inline bool SplitAllowed(const ProgramState& st, PlayWindow window) {
    return st.HandsInPlay < SplitHandLimit(st, window);
}

// The current hand may be split: it holds exactly two cards of equal value (ten, jack, queen and
// king all count 10) and the round is below its split limit. The strategy splits only then, and
// the interactive table offers its Split button only then.
inline bool CanSplit(const ProgramState& st, PlayWindow window) {
    const int h = st.CurrentHand;
    return st.PlayerCardCount == 2 && st.HandCards[1][h] == st.HandCards[2][h] && SplitAllowed(st, window);
}

// ---- A simulated round --------------------------------------------------------------------------

// The flags and per-hand records both play windows clear after the deal: HandDoubled,
// HandStoodSoft, HandWasSplit, HandIsBlackjack, DealerHasBlackjack, AcesSplit, and for every hand
// the totals, blackjack, doubled and soft-stand flags, result codes and card counts.
void ClearRoundRecords(ProgramState& st);

// Plays one whole round in the simulation window from the deal to the settled money and the next
// bet; everything dealt or skipped is in the discard tray when it returns.
void PlayRound(ProgramState& st, EngineContext& ctx);

// ---- The round's steps --------------------------------------------------------------------------
// The interactive table's buttons take these steps one at a time, the user deciding in between.
// PlayRound takes the same steps through the same code: the opening deal, a hand's draw and its
// limits, the split offer and the split, split aces, the next split hand, a hand's store, the
// dealer's turn and the end of the round; each step's window differences are its WindowForm. It
// parts from the table only where the player does: its player is DecidePlay, which also flags a
// blackjack (at the table StartPlayersTurn does) and asks CanSplit itself (the table offers its
// Split button by it); the dealer's peek ends each of its hands before the decision is carried
// out; and a hand is stored once, at its end (the table's Hit stores the totals at every card,
// and its Stay records the strategy cell the hand falls into).

// The opening deal: one hand and no dealer card, the money before the round shown, no split yet;
// then the player's first card, the other seats' cards, the hole card, the player's second card,
// (in the simulation the other seats' cards again,) the up card; the round's records cleared.
void DealOpeningCards(ProgramState& st, EngineContext& ctx);

// A hand's draw: one more card for the current hand. Returns its value.
int DrawPlayerCard(ProgramState& st, EngineContext& ctx);

// A hand of kMaxCards takes no more: the simulation's hand then stands, the interactive table's
// Hit and Double Down do nothing.
bool HandTakesCard(const ProgramState& st);
// The current hand's play is over (after its totals): it has doubled down and drawn its one card,
// it is a hand of split aces, which takes one card, or it has busted.
bool HandStands(const ProgramState& st);

// The interactive table's Split of the current hand, refused (false, nothing changes) unless
// CanSplit: the new hand, behind the last, starts with the current hand's second card (with its
// faces and its totals), and the current hand keeps its first card and waits for a new second.
bool Split(ProgramState& st);

// Split aces take one card each: when the current hand's first card is an ace, AcesSplit is set
// and the hand stands (true). Both windows mark a split of aces so.
bool MarkSplitAces(ProgramState& st);

// The interactive table's start of the player's turn after the opening deal: the turn's state
// starts afresh (hand 1 active, nothing busted, no note or outcome), both hands are shown, and a
// blackjack of either ends the turn at once (PlayerTurnOver): the player's is noted "BJ".
void StartPlayersTurn(ProgramState& st, EngineContext& ctx);

// The interactive table's Hit: a hand's draw, the hand shown with its totals and card count
// stored, HandBusted when it passed 21, the share of the shoe shown. Returns HandStands: then the
// window runs Stay. (The caller first asks HandTakesCard.)
bool Hit(ProgramState& st, EngineContext& ctx);

// The interactive table's Double Down: the hand is marked doubled ("DD") and takes one card (Hit),
// after which it stands (true).
bool DoubleDown(ProgramState& st, EngineContext& ctx);

// What plays after a Stay.
enum class NextToPlay { SplitHand, Dealer };

// The interactive table's Stay: the current hand is stored with its totals, and with the strategy
// cell it falls into unless it busted. After a split that was not of aces the next split hand
// becomes the active one, with its one card (NextToPlay::SplitHand): the window shows it and Hits
// for its second card. Otherwise the second of split aces takes its one card and is stored, and
// the dealer plays (NextToPlay::Dealer).
NextToPlay Stay(ProgramState& st, EngineContext& ctx);

// The dealer's stop rule on HardTotal and SoftTotal: under "Soft 17" (and any rule that plays as
// it) he stands on hard 17 or soft 17 and more, under "Hard 17" on hard 17 or soft 18 and more.
bool DealerStands(const ProgramState& st);

// The interactive table's dealer's turn: the player's turn is over, one card is burned, the
// dealer's hand is shown with its hole card; a blackjack of his ends it, as do player hands that
// have all busted; otherwise he draws by DealerStands, each card shown with the share of the shoe.
void PlayDealersTurn(ProgramState& st, EngineContext& ctx);

// The end of a round, after the dealer's turn (HardTotal and SoftTotal hold his totals): every
// hand judged and settled, in the simulation the next bet, the table's cards to the tray and the
// money after the round shown.
void FinishRound(ProgramState& st, EngineContext& ctx);

// ---- Outcomes, settlement and run statistics ----------------------------------------------------

// Judges every hand of the round against the dealer's totals (HardTotal, SoftTotal must hold
// them): outcome texts and result codes, the outcome counters and the recorded strategy cell's
// counts. Shows each outcome (action 7) as the window's form shows the table.
void DetermineOutcomes(ProgramState& st, EngineContext& ctx);

// Pays or takes each hand's stake (CurrentBet) from PlayerBankroll and Accumulator alike and keeps
// the runs, their maxima and their histograms. A player blackjack against a dealer blackjack is a
// push that changes no money.
void SettleHands(ProgramState& st);

// ---- Betting progression ------------------------------------------------------------------------

// The stake of the next round (CurrentBet) from the scenario's upgrade, accumulator and
// consecutive increments, with MaxAccumulator, MaxNet and the sequential-loss reset. With the
// upgrade on and UpgradeAmount 0 or below, the multiplier is 1.
void ComputeNextBet(ProgramState& st, EngineContext& ctx);

// ---- Run reset and end-of-hand step -------------------------------------------------------------

// Starts a run: a new shoe with its burn card, every counter, run, maximum, histogram and
// strategy-cell count at 0, the bankroll and the first stake as the window's form bets (the
// scenario's buy-in and base bet, or the user's 5 with nothing in the bankroll). ShoeDeckCount
// outside 2..8 stops a checked build; a release build first holds it to the nearest of them.
void ResetRun(ProgramState& st, EngineContext& ctx);

// Whether a limit of the scenario holds: bankroll used up, MaxHands played, or the net above the
// goal while a losing run is in progress.
bool LimitReached(const ProgramState& st);

// The simulation's end-of-hand step: at a limit, ctx.simulation->ShowLimitsReached(); then
// ReshuffleIfDue. Returns whether a limit was reached.
bool CheckLimitsAndReshuffle(ProgramState& st, EngineContext& ctx);

// The reshuffle rule (both windows): with fewer than 4 decks after every round, else once the
// position has passed the cut card, the rest of the shoe is collected and the tray riffled into
// the shoe (indicator "RS"), or at every 99th reshuffle a new shoe built (indicator "RR"); then a
// card is burned and the indicator cleared.
void ReshuffleIfDue(ProgramState& st, EngineContext& ctx);

}  // namespace bj
