// The cards the rules recognise by name.
#include "game/named_cards.h"

namespace karvelon {

// Resolves the cards with special rules to their catalogue ids when the object is built, so later
// checks compare ids instead of searching by name; the payment search tests a player's picks
// against the trading post ids this way. The ids belong to the catalogue passed in, so another
// catalogue needs a new object.
NamedCards::NamedCards(const Catalogue& c)
    : tavern(c.find_card("Tavern")),
      vineyard(c.find_card("Vineyard")),
      bazar(c.find_card("Bazar")),
      haven(c.find_card("Haven")),
      lighthouse(c.find_card("Lighthouse")),
      chamber_of_commerce(c.find_card("Chamber of Commerce")),
      arena(c.find_card("Arena")),
      west_trading_post(c.find_card("West Trading Post")),
      east_trading_post(c.find_card("East Trading Post")),
      marketplace(c.find_card("Marketplace")),
      workers_guild(c.find_card("Workers Guild")),
      craftsmens_guild(c.find_card("Craftsmens Guild")),
      traders_guild(c.find_card("Traders Guild")),
      philosophers_guild(c.find_card("Philosophers Guild")),
      spies_guild(c.find_card("Spies Guild")),
      strategists_guild(c.find_card("Strategists Guild")),
      shipowners_guild(c.find_card("Shipowners Guild")),
      scientists_guild(c.find_card("Scientists Guild")),
      magistrates_guild(c.find_card("Magistrates Guild")),
      builders_guild(c.find_card("Builders Guild")) {}

}  // namespace karvelon
