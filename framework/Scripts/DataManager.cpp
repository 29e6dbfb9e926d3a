#include "framework/Scripts/DataManager.h"

// The run-time profile is plain data for now; loading and saving land with the persistence work.
