#include "world/Apartment_Manager.h"

#include "world/Obj_Properties_Class.h"

void Apartment_Manager::SetApartmentInitialState() {
  // The candles start unlit and in place.
  for (auto& candle : allFakeCandles)
    if (candle) candle->ResetObject();
}
