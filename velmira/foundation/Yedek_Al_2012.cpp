/*
 * Writes the program folder into a zip archive and puts such an archive back, from a window or at
 * the safe exit. Text1 carries the backup folder through it: the constructor loads the stored
 * folder into it, a backup reads it, and it is stored again once the archive is written. A restore
 * asks for an archive, has it confirmed and unpacks it under the exclusive program lock. Either
 * success ends the program, while a failure shows its reason and leaves the window usable.
 */
#include "Yedek_Al_2012.h"
#include "BeklemePenceresi.h"
#include "Oturum.h"

#include "Pencereler.h"
#include "SafeFile.h"
#include "Servis.h"
#include "cekirdek/Ayarlar.h"
#include "cekirdek/Bicim.h"
#include "cekirdek/ProgramKilidi.h"
#include "cekirdek/Veritabani.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <memory>

namespace {

const QString kKlasorSecBaslik = QStringLiteral("NEREYE YEDEK ALINACAK?");
const QString kTalimat =
    QStringLiteral("Gözat... düğmesiyle yedeğin alınacağı klasörü seçiniz, sonra Yedek Al düğmesine basınız.");

} // namespace

// A true return says only that `is` ran, not that its work succeeded. The work has to carry its
// own failure out through a captured variable, as GeriYuklemeBaslasin does with `hata`, and the
// caller tests that afterwards.
bool OzelKilitle(const QString &basarisiz, const std::function<void()> &is) {
    bool baskaKopya;
    QString hata;
    {
        const ProgramKilidi::Ozel kilit(Ayarlar::ProgramKlasoru());
        if (kilit.alindi()) {
            is();
            return true;
        }
        // Both answers are copied out here because the lock object ends with this block, and the
        // message below is chosen from them after that.
        baskaKopya = kilit.baskaKopyaVar();
        hata = kilit.hata();
    }
    if (baskaKopya) Servis::Mesaj(ProgramKilidi::kBaskaKopyaMesaji, QStringLiteral("UYARI"), Servis::Simge::Uyari);
    else Servis::Mesaj(basarisiz + hata, QStringLiteral("HATA OLUŞTU"), Servis::Simge::Dur);
    return false;
}

// A link or anything else at the marker's name is no marker.
bool OtomatikYedekAcikMi() { return SafeFile::isRegularFile(Ayarlar::ProgramKlasoru(), kOtomatikYedekIsareti); }

bool OtomatikYedekAl() {
    if (!OtomatikYedekAcikMi()) return true;
    // The window is loaded hidden: its load reads the stored folder.
    return Pencereler::Pencere<Yedek_Al_2012>()->Yedekleme_Baslasin();
}

// Both choosers are empty until someone sets them, and all instances of the window share them. The
// code that uses them tests for empty first and then falls back to the Qt file dialog.
std::function<QString(const QString &, const QString &)> Yedek_Al_2012::KlasorSecici;
std::function<QString(const QString &, const QString &)> Yedek_Al_2012::DosyaSecici;

Yedek_Al_2012::Yedek_Al_2012() {
    setObjectName(QStringLiteral("Yedek_Al_2012"));
    setWindowTitle(QStringLiteral("YEDEKLEME ÜNİTESİ"));
    KapanirkenHareketYaz(true);

    Label2 = new QLabel(QStringLiteral("NEREYE YEDEKLENSİN ?"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setMinimumWidth(360);
    Button4 = new QPushButton(QStringLiteral("Gözat..."), this);
    Button4->setObjectName(QStringLiteral("Button4"));
    Label3 = new QLabel(kTalimat, this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setWordWrap(true);
    Button1 = new QPushButton(QStringLiteral("Yedek Al"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button3 = new QPushButton(QStringLiteral("Geri Yükle"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button3->setToolTip(
        QStringLiteral("Bu butonu tıklayarak daha önce almış olduğunuz yedeklerinizi GERİ YÜKLEYEBİLİRSİNİZ!"));
    Button2 = new QPushButton(QStringLiteral("Kapat"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    // In a dialog, Qt lets a focused auto-default button take over the Enter key. These three are
    // kept out of that, since Button3 is the one handed to VarsayilanDugme.
    for (QPushButton *b : {Button4, Button1, Button2}) b->setAutoDefault(false);
    VarsayilanDugme(Button3);
    IptalDugmesi(Button2);

    auto *d = new QVBoxLayout(this);
    d->addWidget(Label2);
    auto *klasorSatiri = new QHBoxLayout;
    klasorSatiri->addWidget(Text1, 1);
    klasorSatiri->addWidget(Button4);
    d->addLayout(klasorSatiri);
    d->addWidget(Label3);
    auto *dugmeler = new QHBoxLayout;
    dugmeler->addWidget(Button1);
    dugmeler->addWidget(Button3);
    dugmeler->addStretch(1);
    dugmeler->addWidget(Button2);
    d->addLayout(dugmeler);

    // Text1 has to be filled first, because Yedek_Adresi stores what stands there. A folder picked
    // here is stored at once, while one typed by hand is stored only after a backup into it has
    // succeeded.
    connect(Button4, &QPushButton::clicked, this, [this] {
        Text1->setText(Browseforfolder(kKlasorSecBaslik));
        Yedek_Adresi();
    });
    connect(Button1, &QPushButton::clicked, this, [this] { Yedekleme_Baslasin(); });
    connect(Button3, &QPushButton::clicked, this, [this] { GeriYuklemeBaslasin(); });
    // This button ends the whole program and does not merely close the window, so the message
    // asking for a restart has to come first.
    connect(Button2, &QPushButton::clicked, this, [] {
        Servis::Mesaj(QStringLiteral("ŞİMDİ PROGRAMI YENİDEN BAŞLATIN!"), QStringLiteral("İŞLEM TAMAM"),
                      Servis::Simge::Bilgi);
        Servis::ProgramiSonlandir();
    });

    // This comes last because it writes into Text1, which must exist by then. The hidden backup at
    // exit depends on it, as nobody picks a folder there.
    Yolu_Bul();
}

// The four buttons are switched together so that no second backup, restore or exit can be started
// by a click during a run. Each path that fails after switching them off must switch them on
// again; a success ends the program instead.
void Yedek_Al_2012::DugmeleriAc(bool acik) {
    for (QPushButton *b : {Button1, Button2, Button3, Button4}) b->setEnabled(acik);
}

void Yedek_Al_2012::Yolu_Bul() {
    // The folder is read before setText is called, so a read that throws leaves Text1 as it was.
    // Right after construction that is empty, and Yedekleme_Baslasin then refuses to run.
    Servis::Veri([this] { Text1->setText(YedekKlasoru()); });
}

void Yedek_Al_2012::Yedek_Adresi() {
    Servis::Veri([this] { YedekKlasoruYaz(Text1->text()); });
}

QString Yedek_Al_2012::Browseforfolder(const QString &baslik) {
    // The chooser starts at the desktop, its root.
    const QString baslangic = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (KlasorSecici) return KlasorSecici(baslik, baslangic);
    return QFileDialog::getExistingDirectory(nullptr, baslik, baslangic, QFileDialog::ShowDirsOnly);
}

bool Yedek_Al_2012::Yedekleme_Baslasin() {
    const QString klasor = Text1->text();
    // Without a stored folder there is nowhere sensible to write to.
    if (klasor.isEmpty()) {
        Servis::Mesaj(QStringLiteral("LÜTFEN YEDEK ALACAĞINIZ BİR KLASÖR SEÇİNİZ. PROGRAMIN KURULU OLDUĞU "
                                     "KLASÖRÜ SEÇMEYİNİZ."),
                      QStringLiteral("KLASÖR SEÇ"), Servis::Simge::Dur);
        return false;
    }
    // Other copies may stay open: every database file is copied through the
    // engine as one consistent moment of it.
    DugmeleriAc(false);
    Label3->setText(QStringLiteral("YEDEKLEME BAŞLADI. BEKLEYİN.!"));
    // The label is drawn at once, because the archive is written within this same call and a
    // queued paint would wait for the event loop.
    Label3->repaint();

    // The safe exit backs up with this window hidden: a small one says why
    // the user waits.
    std::unique_ptr<BeklemePenceresi> bekleme;
    if (!isVisible()) {
        bekleme = std::make_unique<BeklemePenceresi>(windowTitle(), Label3->text());
        bekleme->Goster();
    }
    // The name comes from the current moment and filePath puts the separator in: the folder
    // "D:/yedek" and the name "a.zip" give "D:/yedek/a.zip".
    const QString arsiv = QDir(klasor).filePath(YedekArsivAdi(Bicim::SimdikiAn()));
    const QString hata = YedekArsiviYaz(Ayarlar::ProgramKlasoru(), arsiv);
    // The small window goes away before any message is shown. When none was made, because this
    // window is visible, the reset does nothing.
    bekleme.reset();
    if (!hata.isEmpty()) {
        Servis::Mesaj(QStringLiteral("YEDEK ALINAMADI!\n") + hata, QStringLiteral("HATA OLUŞTU"),
                      Servis::Simge::Dur);
        Label3->setText(kTalimat);
        DugmeleriAc(true);
        return false;
    }
    // The folder is stored only now, so one that could not be written to does not replace the
    // stored one. It has to happen before the program is told to end.
    Yedek_Adresi();
    Oturum::IpucuYaz(QStringLiteral("Yedekleme işlemi tamamlandı."));
    Servis::ProgramiSonlandir();
    return true;
}

// Nothing is touched until an archive has been chosen and the question answered with yes. False
// covers a cancelled choice, a refusal, a lock that was not obtained and a failed unpacking.
bool Yedek_Al_2012::GeriYuklemeBaslasin() {
    const QString baslik = QStringLiteral("YEDEK DOSYASI SEÇ");
    const QString suzgec = QStringLiteral("*.zip");
    const QString arsiv =
        DosyaSecici ? DosyaSecici(baslik, suzgec) : QFileDialog::getOpenFileName(this, baslik, QString(), suzgec);
    if (arsiv.isEmpty()) return false;
    if (!Servis::Soru(QStringLiteral("BU YEDEKLERİ GERİ YÜKLEMEK İSTİYOR MUSUNUZ?"))) return false;

    // Another copy running would go on writing into the replaced files.
    QString hata;
    // The buttons and the label change inside the locked work. When the lock is not obtained the
    // window is therefore still as it was, and the early return has nothing to undo.
    if (!OzelKilitle(QStringLiteral("GERİ YÜKLEME YAPILAMADI!\n"), [&] {
            DugmeleriAc(false);
            Label3->setText(QStringLiteral("GERİ YÜKLEME BAŞLADI. BEKLEYİN.!"));
            Label3->repaint();
            // No handle may keep a replaced file open.
            Baglanti::HepsiniKapat();
            // The error text leaves the lambda by reference and is tested below, once the lock has
            // been released and a message may be shown.
            hata = YedekArsiviAc(arsiv, Ayarlar::ProgramKlasoru());
        }))
        return false;
    if (!hata.isEmpty()) {
        Servis::Mesaj(QStringLiteral("GERİ YÜKLEME YAPILAMADI!\n") + hata, QStringLiteral("HATA OLUŞTU"),
                      Servis::Simge::Dur);
        Label3->setText(kTalimat);
        DugmeleriAc(true);
        return false;
    }
    Servis::Mesaj(QStringLiteral("GERİ YÜKLEME İŞLEMİ TAMAMLANDI! ŞİMDİ PROGRAMI YENİDEN BAŞLATIN!"),
                  QStringLiteral("BAŞARILI"), Servis::Simge::Bilgi);
    Servis::ProgramiSonlandir();
    return true;
}
