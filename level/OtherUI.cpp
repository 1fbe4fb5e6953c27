/*
 * Runs the level's countdown and keeps the customer, experience and pause displays current.
 * playTimer starts a routine that redraws the clock once a second and, on running out, reports to
 * TableUIManager, which passes it on to the level's decision. timerStop is the shared switch: the
 * routine sets it at the end, and TableUIManager sets it when the level is won or lost. Pausing
 * and resuming are a pair that must undo each other's changes to game time and colliders.
 */
#include "level/OtherUI.h"

#include <string>

#include "ads/BriskoAds.h"
#include "catalogue/Economy_Handler.h"
#include "engine/Engine.h"
#include "level/TableUIManager.h"
#include "progress/Comfort.h"
#include "progress/Preferences.h"

void OtherUI::fields(eng::FieldIO& io) {
    io("tableUIManager", tableUIManager)("customerCountText", customerCountText)(
        "totalCustomers", totalCustomers)("timerText", timerText)("pausePannel", pausePannel)(
        "SubXptxt", SubXptxt)("MainXptxt", MainXptxt)("timerStop", timerStop)("minutes", minutes)(
        "seconds", seconds)("playedRelaxed", playedRelaxed);
}

void OtherUI::Start() {
    showXp();
}

void OtherUI::showXp() {
    if (eng::Text* t = SubXptxt.alive())
        t->text =
            std::to_string(Preferences::subXP()) + "/" + std::to_string(Preferences::subXP2());
    if (eng::Text* t = MainXptxt.alive()) t->text = std::to_string(Preferences::totalXP());
}

void OtherUI::CustomerCountSet(int customer) {
    totalCustomers = customer;
    if (eng::Text* t = customerCountText.alive()) t->text = std::to_string(totalCustomers);
}

// Takes one customer off the count that CustomerCountSet stored.
void OtherUI::CustomerCountGet() {
    --totalCustomers;
    if (eng::Text* t = customerCountText.alive()) t->text = std::to_string(totalCustomers);
}

// Two-digit seconds: "1:5" would read as one minute fifty.
std::string OtherUI::timeText(int secs) {
    // Negative time shows as 0:00, and 125 seconds as "2:05".
    if (secs < 0) secs = 0;
    const int s = secs % 60;
    return std::to_string(secs / 60) + (s < 10 ? ":0" : ":") + std::to_string(s);
}

void OtherUI::showTimeLeft(int secs) {
    if (eng::Text* t = timerText.alive()) t->text = timeText(secs);
}

void OtherUI::playTimer(int Secs) {
    eng::startRoutine(this, countdown(Secs));
}

eng::Routine OtherUI::countdown(int secs) {
    int s = secs;
    // Zero is shown for a full second too, so a start value of 60 makes 61 passes.
    while (s >= 0 && !timerStop) {
        // Relaxed mode holds the clock where it stands, for as long as it is on.
        const bool relaxed = comfort::relaxed();
        playedRelaxed = playedRelaxed || relaxed;
        minutes = s / 60;
        seconds = s % 60;
        if (eng::Text* t = timerText.alive()) t->text = relaxed ? kRelaxedClock : timeText(s);
        co_await eng::Wait{1};
        // Uses the mode read before the wait, so a switch made during a second counts from the
        // next pass.
        if (!relaxed) --s;
    }
    // A stop from outside with more than one second left ends the loop without reporting that time
    // ran out.
    if (s <= 0) {
        timerStop = true;
        if (TableUIManager* ui = tableUIManager.alive()) ui->TimerEnds(true);
    }
}

void OtherUI::AddXptoUI(int xpGot) {
    Preferences::AddSubXp(xpGot);
    showXp();
}

void OtherUI::OnDestroy() {
    eng::engine().clock().timeScale = 1;
}

void OtherUI::PauseGame() {
    // After the result a resume would restart the time a loss has stopped.
    if (TableUIManager* ui = tableUIManager.alive(); ui && ui->levelOver()) return;
    if (eng::GameObject* p = pausePannel.alive()) {
        p->setActive(true);
        // The bank text is found by position; if the panel is laid out differently, the wallet is
        // simply not shown.
        eng::GameObject* bank = p->child(2) ? p->child(2)->child(0) : nullptr;
        if (eng::Text* t = bank ? bank->get<eng::Text>() : nullptr)
            t->text = std::to_string(Preferences::totalCoins());
    }
    eng::engine().clock().timeScale = 0;
    if (Economy_Handler* e = Economy_Handler::instance.alive()) e->disableColliders();
}

// Reverses PauseGame: panel, game time and colliders, and also hides the banner.
void OtherUI::ResumeGame() {
    if (eng::GameObject* p = pausePannel.alive()) p->setActive(false);
    eng::engine().clock().timeScale = 1;
    if (Economy_Handler* e = Economy_Handler::instance.alive()) e->enableColliders();
    BriskoAds::Hide_Banner();
}
