#pragma once

#include "Engine/Core/Event.h"
#include "Game/Scripts/Economy/ECurrency.h"

#include <array>

namespace Game::Scripts::Economy {

/// The player's purse for one run. It is never saved.
class Wallet {
public:
    void AddCurrency(ECurrency currency, int value);
    /// With too little in the purse nothing changes and nothing is raised.
    bool TrySpendCurrency(ECurrency currency, int valueToSpend);
    int GetCurrency(ECurrency currency) const { return _currencyAmounts[static_cast<std::size_t>(currency)]; }

    /// Raised after every add and every successful spend.
    Event<> CurrenciesUpdated;

private:
    std::array<int, EnumNames(ECurrency{}).size()> _currencyAmounts{};
};

}
