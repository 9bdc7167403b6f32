// The cards whose effects the rules recognise by name, as name keys of the catalogue.
#pragma once

#include "catalogue/catalogue.h"

namespace karvelon {

struct NamedCards {
    explicit NamedCards(const Catalogue& catalogue);

    // Immediate coins.
    CardId tavern, vineyard, bazar, haven, lighthouse, chamber_of_commerce, arena;
    // Cheaper trade.
    CardId west_trading_post, east_trading_post, marketplace;
    // Guilds.
    CardId workers_guild, craftsmens_guild, traders_guild, philosophers_guild, spies_guild,
        strategists_guild, shipowners_guild, scientists_guild, magistrates_guild, builders_guild;
};

}  // namespace karvelon
