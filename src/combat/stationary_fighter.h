#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace ember {

class Hero_Main;

// Something that the hero sets down, and that shoots at enemies inside its trigger.
class StationaryFighter : public Component {
public:
    void SetHero(Hero_Main& hMain);

    std::vector<Ref<Entity>> Enemies;
    Ref<Hero_Main> heroMain;

protected:
    // Turns `head` level towards a random enemy in reach. False when there is none.
    bool Aim(Entity& head);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace ember
