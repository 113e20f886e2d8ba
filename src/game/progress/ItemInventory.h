#pragma once
// The player's consumables: hammers in stock, the uses left on the hammer in hand, and coins.
// Every change is written to the preference store at once; each action (a use, a hammer swap,
// coins earned, hammers added) is one batch, so a killed game never keeps half of one.
#include <string>

namespace game {

class ItemInventory {
  public:
    // The hammer in hand and the stock, as the items bar shows them.
    struct Hammers {
        int usesLeft = 0;
        int stock = 0;
        bool operator==(const Hammers&) const = default;
    };

    static constexpr int HAMMER_NUMBER_OF_USES = 20;
    static constexpr int INITIAL_NUMBER_OF_HAMMERS = 3;
    static constexpr int INITIAL_NUMBER_OF_COINS = 10;
    static constexpr const char* ROUTE_INVENTORY_NUMHAMMERS = "inventory/numhammers";
    static constexpr const char* ROUTE_INVENTORY_CURRENTHAMMERUSESLEFT =
        "inventory/currenthammerusesleft";
    static constexpr const char* ROUTE_INVENTORY_NUMCOINS = "inventory/numcoins";

    // Reads the three numbers (writing the defaults back when missing), then CheckHammers().
    ItemInventory();

    // properties: each setter stores the field and writes the store
    int NumberOfStockHammers() const { return numberOfStockHammers; }
    void NumberOfStockHammers(int value);
    int CurrentHammerUsesLeft() const { return currentHammerUsesLeft; }
    void CurrentHammerUsesLeft(int value);
    int NumberOfCoins() const { return numberOfCoins; }
    void NumberOfCoins(int value);

    // storage-only writers: the store changes, the field does not
    void SetNumberOfStockHammers(int numHammers);
    void SetCurrentHammerUsesLeft(int numUses);

    bool HasHammers() const { return currentHammerUsesLeft > 0; }
    int GetTotalNumberOfHammerUses() const;  // kept within int
    float GetCurrentHammerLife() const {
        return currentHammerUsesLeft / static_cast<float>(HAMMER_NUMBER_OF_USES);
    }

    Hammers HeldHammers() const { return {currentHammerUsesLeft, numberOfStockHammers}; }
    // What one use leaves: a use less, and a worn-out hammer replaced from the stock.
    static Hammers AfterOneUse(Hammers hammers);

    void OnHammerUsed();
    // Takes up to `maxUses` uses (fewer when fewer are left) as one action, each as
    // OnHammerUsed takes it; answers how many were taken.
    int TakeUses(int maxUses);
    // Puts a new hammer in hand when the one in hand is worn out and the stock has one.
    void CheckHammers();
    void AddCoins(int numberOfCoinsToAdd);
    void IncStockHammers(int number);

  private:
    int numberOfStockHammers = 0;
    int currentHammerUsesLeft = 0;
    int numberOfCoins = 0;
};

}  // namespace game
