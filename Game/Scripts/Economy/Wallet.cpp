/*
 * Keeps one balance per currency, indexed by the enum's value. Spending checks the balance and
 * then adds a negative amount.
 */
#include "Game/Scripts/Economy/Wallet.h"

namespace Game::Scripts::Economy {

void Wallet::AddCurrency(ECurrency currency, int value)
{
    _currencyAmounts[static_cast<std::size_t>(currency)] += value;
    CurrenciesUpdated.Raise();
}

bool Wallet::TrySpendCurrency(ECurrency currency, int valueToSpend)
{
    // The exact balance may be spent: 5 out of 5 leaves 0.
    if (GetCurrency(currency) < valueToSpend)
        return false;
    AddCurrency(currency, -valueToSpend);
    return true;
}

}
