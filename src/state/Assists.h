#pragma once
// The player's aids, kept in the preference store under keys of the game's own: the colour-blind
// switch (a symbol per ball kind on balls, blocks and the HUD chip) and, for each teaching hint,
// whether the player has already done what it teaches. A missing key reads as off / not done, so
// a new player sees every hint and plain colours. Every read goes to the store.

namespace game {

enum class Hint { Fire, WrongColour };

class Assists {
  public:
    Assists() = delete;

    static constexpr const char* s_strColourBlindDataString = "ColourBlindSymbols";
    static constexpr const char* s_strHintFireDataString = "HintFireDone";
    static constexpr const char* s_strHintWrongColourDataString = "HintWrongColourDone";

    // Hints show on levels up to this one, and only until done once.
    static constexpr int kHintLevels = 3;

    static bool ColourBlind();
    static void SetColourBlind(bool value);

    static bool HintDone(Hint hint);
    static void SetHintDone(Hint hint);

    static const char* HintText(Hint hint);
};

}  // namespace game
