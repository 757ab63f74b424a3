/*
 * Gives an action id its readable name, one name per left and right pair.
 */
#include "stage/object/ObjectTypes.h"

const char* ActionName(int action) {
    static const char* const kNames[] = {"Attack",    "Move", "Ready",       "Magic",      "Damaged",
                                         "Jump",      "Death", "SP Attack",  "Sliding",    "Thanks",
                                         "Happy",     "Surprised", "Joy",    "ST Damaged", "Jump Attack",
                                         "ST Damaged Effect"};
    if (action < 1 || action > 32) return nullptr;
    // Ids 11 and 12 both give index 5, "Jump".
    return kNames[(action - 1) / 2];
}
