#pragma once

// One step of the deck lock (remote "delivery_elements"). In the global namespace, as the rest of the game
// names it without qualification.
struct DeliveryElement {
    int Id = 0;    // the count of distinct characters shown at which this lock step applies
    int Price = 0; // gems to unlock
    int Time = 0;  // seconds of the lock

    bool operator==(const DeliveryElement&) const = default;
};
