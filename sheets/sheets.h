#pragma once

#include <QWidget>

namespace zakresomat::sheets {

class TSheetForm;

// Creates the seven antenna sheets, hidden, in the start-up order Brevan,
// Tarvo XP, Tarvo Mini, Orbel XP, Zelvo, Mireta, Tarvo Dual, and sets their
// global instances. Each sheet's grid is filled as it is created.
void createSheets(QWidget* parent = nullptr);

// Deletes the seven sheets and clears their instances.
void destroySheets();

// Opens a sheet the way the antenna menu does: page "Opis" in front, then
// shown modally until the user closes it.
void openSheet(TSheetForm* sheet);

}  // namespace zakresomat::sheets
