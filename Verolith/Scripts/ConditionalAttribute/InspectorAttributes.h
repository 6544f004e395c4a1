#pragma once

#include <string>
#include <vector>

// How an inspector is to present a configuration field. None of these has an effect at run time.
namespace Tavrenn::Verolith {

/// Shown while another field has a value.
struct TrBoolShowAttribute {
    std::string sourceField;
    bool value = true;
};

/// Shown while another field holds one of some enumeration values.
struct TrFlagShowAttribute {
    template <class... Enums>
    explicit TrFlagShowAttribute(std::string field, Enums... shownFor)
        : sourceField(std::move(field))
        , values{static_cast<int>(shownFor)...}
    {
    }

    std::string sourceField;
    std::vector<int> values;
};

/// Shown while a member answers true.
struct TrPredicateShowAttribute {
    std::string predicate;
};

struct TrReadOnlyAttribute { };
struct TrSortingLayerSelectorAttribute { };
struct TrTagSelectorAttribute { };

}
