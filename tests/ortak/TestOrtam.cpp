#include "TestOrtam.h"

#include "Form88.h"
#include "Pencereler.h"
#include "Servis.h"
#include "cekirdek/Bicim.h"
#include "cekirdek/Veritabani.h"
#include "members/Form1.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

void ProgramKlasoruKopyala(const QString &hedef) {
    QDir kaynak(QStringLiteral(VELMIRA_PROGRAM_DIR));
    const auto dosyalar = kaynak.entryInfoList(QDir::Files);
    for (const QFileInfo &f : dosyalar) {
        if (f.isExecutable() && f.suffix().isEmpty()) continue; // the programs themselves
        QFile::copy(f.absoluteFilePath(), hedef + QLatin1Char('/') + f.fileName());
    }
}

TestOrtam::TestOrtam()
    : dizin_(std::make_unique<QTemporaryDir>()), calisma_(std::make_unique<QTemporaryDir>()) {
    Pencereler::HepsiniKaldir();
    Baglanti::HepsiniKapat();
    ProgramKlasoruKopyala(dizin_->path());
    qputenv("VELMIRA_KLASOR", QFile::encodeName(dizin_->path()));
    // A private runtime folder per case: prepared reports of parallel tests never meet.
    const QString calisma = calisma_->path();
    QFile::setPermissions(calisma, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(calisma));
    Servis::Test() = Servis::TestDurumu{};
    Servis::TestModunaGec();
    Bicim::SaatiKur({});
}

TestOrtam::~TestOrtam() {
    Pencereler::HepsiniKaldir();
    Baglanti::HepsiniKapat();
    Servis::Test().modalIsleyici = nullptr;
    // A clock a case set does not follow the next case.
    Bicim::SaatiKur({});
}

QString TestOrtam::Klasor() const { return dizin_->path(); }

QString TestOrtam::Dosya(const QString &ad) const { return dizin_->path() + QLatin1Char('/') + ad; }

Form1 *OturumAc(const QString &kullanici, const QString &sifre) {
    Form88 *g = Pencereler::Pencere<Form88>();
    g->show();
    g->Combo1->setCurrentIndex(g->Combo1->findText(kullanici));
    g->xpText1->setText(sifre);
    g->Button1->click();
    Form1 *f = Pencereler::Pencere<Form1>();
    f->setWindowState(Qt::WindowNoState);
    f->resize(1366, 768);
    // Let the window system's own activation arrive before the test acts.
    if (!QTest::qWaitForWindowActive(f))
        qWarning("window not active");
    return f;
}
