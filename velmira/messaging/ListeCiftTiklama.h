#pragma once
#include <functional>

class ListView;

// A double-click anywhere in a list's rows area, also on an empty list or
// below the last row: `islev` gets the row under the pointer, -1 for none.
void CiftTiklamaBagla(ListView *liste, std::function<void(int satir)> islev);
