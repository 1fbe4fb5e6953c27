/*
 * Carries out one driver action on the simulated advert SDK and answers with its state as JSON.
 * adsCommand() makes sure the engine's adverts are the simulation, acts on the action name, runs a
 * zero-length engine frame and only then lets state() collect the answer. Bad input, or an action
 * that does not fit the moment, throws CommandError before that frame.
 */
#include "app/shared/AdCommands.h"

#include "app/shared/SimulatedAds.h"
#include "engine/Engine.h"

namespace app {
namespace {

using nlohmann::json;

const char* formatName(eng::AdFormat f) {
    switch (f) {
        case eng::AdFormat::Banner:
            return "banner";
        case eng::AdFormat::Interstitial:
            return "interstitial";
        case eng::AdFormat::Rewarded:
            return "rewarded";
        case eng::AdFormat::RewardedInterstitial:
            return "rewarded_interstitial";
    }
    return "?";
}

// state() walks this table, so a format not listed here would be absent from its report.
constexpr eng::AdFormat kFormats[] = {eng::AdFormat::Banner, eng::AdFormat::Interstitial,
                                      eng::AdFormat::Rewarded, eng::AdFormat::RewardedInterstitial};

json state(eng::Engine& engine, const eng::SimulatedAds& ads) {
    json loaded = json::object(), loading = json::object();
    for (auto f : kFormats) {
        // Counted afresh for each format, so one without adverts is reported as 0 rather than left
        // out.
        int ready = 0, waiting = 0;
        for (eng::AdId id : ads.adverts(f)) {
            const auto* ad = ads.advert(id);
            ready += ads.isLoaded(id) ? 1 : 0;
            waiting += ad->loading ? 1 : 0;
        }
        loaded[formatName(f)] = ready;
        loading[formatName(f)] = waiting;
    }
    // What each advert the game holds was asked for with: its unit and its request's extras.
    json requests = json::array();
    for (auto f : kFormats)
        for (eng::AdId id : ads.adverts(f)) {
            const auto* ad = ads.advert(id);
            requests.push_back(
                {{"format", formatName(f)}, {"unit", ad->unitId}, {"extras", ad->request.extras}});
        }
    // A showing advert that can no longer be looked up is reported as plain "advert"; with none on
    // screen the field is null.
    const auto* shown = ads.advert(ads.showing());
    return {{"requests", requests},
            {"showing",
             ads.showing() ? json(shown ? formatName(shown->format) : "advert") : json(nullptr)},
            {"secondsLeft", ads.secondsLeft()},
            {"banners", ads.visibleBanners()},
            {"loaded", loaded},
            {"loading", loading},
            {"failLoads", ads.failLoads},
            {"online", engine.device().reachable()},
            {"timeScale", engine.clock().timeScale}};
}

}  // namespace

json adsCommand(eng::Engine& engine, const CommandArgs& args) {
    auto* ads = dynamic_cast<eng::SimulatedAds*>(&engine.ads());
    if (!ads) throw CommandError("the game runs a real advert SDK, which the driver cannot steer");
    const std::string action = args.string("action");
    // The device is checked only when the network is to be switched, so the other actions also
    // work with a real device.
    auto setOnline = [&](bool online) {
        auto* device = dynamic_cast<eng::FakeDevice*>(&engine.device());
        if (!device) throw CommandError("the network of a real device cannot be switched");
        device->online = online;
    };
    if (action == "fail_loads") {
        if (args.has("on") && !args.value("on").is_boolean())
            throw CommandError("field on must be true or false");
        // Leaving out "on" switches failing on; only an explicit false clears it.
        ads->failLoads = !args.has("on") || args.value("on").get<bool>();
    } else if (action == "offline" || action == "online") {
        setOnline(action == "online");
    } else if (action == "load") {
        ads->completeLoads();
    } else if (action == "finish") {
        if (!ads->showing()) throw CommandError("no advert is showing");
        ads->finishVideo();
    } else if (action == "close") {
        if (!ads->showing()) throw CommandError("no advert is showing");
        ads->closeAdvert();
    } else if (action != "state") {
        // "state" matches no branch above and falls through to the frame and the report; any other
        // unmatched name is refused here.
        throw CommandError("unknown ads action " + action +
                           " (state, load, fail_loads, offline, online, finish, close)");
    }
    // A frame of no time: the game hears the answers and the hold on time follows the screen.
    engine.frame(0);
    return state(engine, *ads);
}

}  // namespace app
