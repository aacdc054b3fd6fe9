#pragma once

// Assigns val when it differs from member; true when it did, so the caller emits.
template <typename T> bool lmcAssignIfDifferent(T &member, const T &val) {
    if(member == val)
        return false;
    member = val;
    return true;
}
