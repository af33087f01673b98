/*
 * Puts message boxes, questions, file choices and program starts behind functions with two ways
 * out. While Test().etkin is set, a call is noted in TestDurumu or answered from its queues and no
 * dialog opens; otherwise the Qt dialog or rapor::startProgram does the work. The title and the
 * test state are single objects shared by the whole process, so a change made by one test is still
 * there for the next.
 */
#include "Iletiler.h"

#include "Programs.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace Iletiler {

namespace {

// Notes a message in test mode; true tells the caller that it is dealt with and no dialog may
// open.
bool Kaydet(const QString &baslik, const QString &metin) {
    if (!Test().etkin)
        return false;
    Test().iletiler.append({baslik, metin});
    return true;
}

// Without a widget the active window becomes the parent; that may be null too, and the dialog then
// has no parent.
QWidget *Ebeveyn(QWidget *w) {
    return w ? w->window() : QApplication::activeWindow();
}

QString &BaslikDegeri() {
    static QString b = QStringLiteral("ŞABLON TASARIMI");
    return b;
}

} // namespace

QString Baslik() {
    return BaslikDegeri();
}

void BaslikAyarla(const QString &yeni) {
    BaslikDegeri() = yeni;
}

TestDurumu &Test() {
    static TestDurumu d;
    return d;
}

void Hata(QWidget *ebeveyn, const QString &metin, const QString &baslik) {
    if (!Kaydet(baslik, metin))
        QMessageBox::critical(Ebeveyn(ebeveyn), baslik, metin);
}

void Uyari(QWidget *ebeveyn, const QString &metin) {
    if (!Kaydet(QStringLiteral("UYARI"), metin))
        QMessageBox::warning(Ebeveyn(ebeveyn), QStringLiteral("UYARI"), metin);
}

Cevap KaydetmeSorusu(QWidget *ebeveyn, const QString &metin) {
    // Each queued answer serves one question; once the queue is empty, varsayilan answers.
    if (Kaydet(Baslik(), metin))
        return Test().cevaplar.isEmpty() ? Test().varsayilan : Test().cevaplar.takeFirst();
    QMessageBox kutu(QMessageBox::Question, Baslik(), metin, QMessageBox::NoButton, Ebeveyn(ebeveyn));
    QPushButton *kaydet = kutu.addButton(QStringLiteral("Kaydet"), QMessageBox::AcceptRole);
    QPushButton *atma = kutu.addButton(QStringLiteral("Kaydetme"), QMessageBox::DestructiveRole);
    QPushButton *vazgec = kutu.addButton(QStringLiteral("Vazgeç"), QMessageBox::RejectRole);
    kutu.setDefaultButton(kaydet);
    // Escape and the box's close button count as Vazgeç, never as Kaydetme.
    kutu.setEscapeButton(vazgec);
    kutu.exec();
    if (kutu.clickedButton() == kaydet)
        return Cevap::Kaydet;
    if (kutu.clickedButton() == atma)
        return Cevap::Kaydetme;
    return Cevap::Vazgec;
}

QString DosyaSec(QWidget *ebeveyn, const QString &baslik, const QString &klasor, const QString &suzgec) {
    // Unlike the questions, a file choice leaves no entry in iletiler.
    if (Test().etkin)
        return Test().dosyalar.isEmpty() ? QString() : Test().dosyalar.takeFirst();
    return QFileDialog::getOpenFileName(Ebeveyn(ebeveyn), baslik, klasor, suzgec);
}

std::optional<QString> SifreSor(QWidget *ebeveyn, const QString &metin) {
    if (Kaydet(Baslik(), metin))
        return Test().sifreler.isEmpty() ? std::nullopt : Test().sifreler.takeFirst();
    bool tamam = false;
    const QString sifre =
        QInputDialog::getText(Ebeveyn(ebeveyn), Baslik(), metin, QLineEdit::Password, QString(), &tamam);
    // An accepted empty password comes back as an empty string, which is not the same as nullopt.
    if (!tamam)
        return std::nullopt;
    return sifre;
}

bool ProgramBaslat(const QString &program, const QStringList &argumanlar, const QString &klasor, QString *hata) {
    // In test mode a start counts as successful and `hata` stays untouched.
    if (Test().etkin) {
        Test().baslatilanlar.append(QStringList{program} + argumanlar);
        Test().baslatmaKlasorleri.append(klasor);
        return true;
    }
    return rapor::startProgram(program, argumanlar, klasor, hata);
}

} // namespace Iletiler
