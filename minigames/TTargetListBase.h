#pragma once

class TTarget;

// What a target knows of the list that holds it: how to leave it.
class TTargetListBase {
public:
    virtual ~TTargetListBase() = default;
    // Takes the target out of the list; true when it was in it.
    virtual bool RemoveTarget(const TTarget* target) = 0;
};
