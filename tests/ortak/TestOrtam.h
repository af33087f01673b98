#pragma once
#include <QString>
#include <QTemporaryDir>
#include <memory>

class QWidget;

// A fresh copy of the built program folder for one test case: the database
// files, templates and sound, with the program pointed at it and every
// service in test mode.
class TestOrtam {
public:
    TestOrtam();
    ~TestOrtam();
    QString Klasor() const;
    QString Dosya(const QString &ad) const;

    // Finds a control of a window by its design name.
    template <class T> static T *Bul(QWidget *pencere, const QString &ad);

private:
    std::unique_ptr<QTemporaryDir> dizin_;
    std::unique_ptr<QTemporaryDir> calisma_;
};

// Copies the built program folder into `hedef` (files only, no executables).
void ProgramKlasoruKopyala(const QString &hedef);

// Writes `icerik` to the file `yol` and returns the path (empty if it cannot be written).
QString DosyaYaz(const QString &yol, const QByteArray &icerik);

#include <QWidget>
template <class T> T *TestOrtam::Bul(QWidget *pencere, const QString &ad) {
    return pencere ? pencere->findChild<T *>(ad) : nullptr;
}
