// The daily offers' rules over the profile and the catalogue, without any screen: the discounted
// worm and its price, which offers are used for the day, and which are sold out for good. The
// offers section reads them to draw itself and asks them again before it pays or charges.
//
// The discounted worm is only ever a worm that is for sale (not the starting worm, not a special
// one) and not owned; a damaged `wormDiscountIndex` that points elsewhere reads as no discount
// (NeedsNewDiscount), so the prize worms are never sold.
#pragma once

#include <optional>

namespace Zelmora::Game {

class DataManager;
struct GameConfig;
struct WormConfig;

class OfferRules {
public:
    // The free worm comes with this ad of the day; the count shown beside it is the catalogue's.
    static constexpr int kRandomWormAds = 5;

    OfferRules(DataManager& data, const GameConfig& config) : data(data), config(config) {}

    // price × (1 − discountAvailable / 100) in single precision, cut towards zero.
    static int DiscountPrice(const WormConfig& worm);

    // Whether the worm at this index may be sold or given away at all.
    bool IsSellableWorm(int index) const;
    // Today's discounted worm when it can be bought: sellable and not owned.
    std::optional<int> DiscountWorm() const;
    // Its price, or -1 when there is nothing to buy.
    int DiscountWormPrice() const;
    // The stored index points at no sellable worm: the day's draw must be made again.
    bool NeedsNewDiscount() const;

    // No worm is left to sell or give away (the sold-out rule counts every owned worm).
    bool WormsSoldOut() const;
    bool IsFoodSoldOut() const;
    // The free worm of the day has been given (its fifth ad watched).
    bool FreeWormFinished() const;
    bool FreeFoodTaken() const;
    bool FreeKeyTaken() const;
    // The discount offer shows sold out: its worm is owned, or every sellable worm is.
    bool DiscountSoldOut() const;

private:
    DataManager& data;
    const GameConfig& config;
};

}  // namespace Zelmora::Game
