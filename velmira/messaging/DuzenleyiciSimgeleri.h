#pragma once
#include <QIcon>
#include <QString>

// The pictures of the e-mail editor's toolbar buttons, drawn by the program
// so that no image file has to travel with it; by the button's key ("Bold",
// "Cut", ...). An unknown key gives an empty icon.
QIcon DuzenleyiciSimgesi(const QString &anahtar);
