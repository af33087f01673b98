#pragma once
#include <Export.h>
#include <Report.h>

#include <QMainWindow>
#include <memory>

class QAction;
class QComboBox;
class QDockWidget;
class QLabel;
class QLineEdit;
class QScrollArea;
class QSpinBox;
class QToolBar;
class QTreeWidget;
class SayfaGorunumu;

// The preview: the prepared report's pages with print, export, zoom, find,
// outline, page setup, tools, edit and page navigation. Closing it ends the
// program.
class OnizlemePenceresi : public QMainWindow {
    Q_OBJECT
  public:
    // `programKlasoru` is where a template's relative database name is found.
    OnizlemePenceresi(std::unique_ptr<rapor::Report> rapor, const QString &programKlasoru);
    ~OnizlemePenceresi() override;

    // Reads the template named on the command line: a path that names no
    // file gives an empty report, anything there but a regular file (a link,
    // a pipe) is refused in words, an encrypted template asks for its
    // password. A failure (a wrong password too) is shown and nullptr
    // returned; a password not given opens nothing without a word.
    static std::unique_ptr<rapor::Report> SablonYukle(const QString &yol);
    // The file the previewed template came from; empty for none.
    void KaynakAyarla(const QString &yol) { kaynak_ = yol; }
    // The template the designer opens for a preview of `kaynak`: that file
    // itself, or for a report the main program prepared, its own template
    // of the program folder by name. Empty, with the reason, when there is none.
    static QString DuzenlenecekSablon(const QString &kaynak, const QString &raporAdi, const QString &programKlasoru,
                                      QString *neden);

    // Lays the report out; a failure is shown and false returned.
    bool Hazirla();
    int SayfaSayisi() const { return int(hazir_.pages.size()); }

    static const QString kBaslik;

  protected:
    void closeEvent(QCloseEvent *olay) override;
    void resizeEvent(QResizeEvent *olay) override;
    void showEvent(QShowEvent *olay) override;

  private:
    void AraclariKur();
    // Shows the number of the page in view, or of the given page.
    void SayfaBilgisiYaz();
    void SayfaBilgisiYaz(int sayfa);
    void SayfayaGit(int sayfa);
    int GecerliSayfa() const;
    void YakinlikSec(int sira);
    void YakinlikUygula();
    void Yazdir();
    void DisaAktar(rapor::ExportFormat bicim);
    void HizliDisaAktar();
    void Aktar(rapor::ExportFormat bicim, const QString &yol);
    void Bul();
    void SayfaYapisi();
    void Duzenle();
    void SayfayiKopyala();
    void AnahatDoldur();

    std::unique_ptr<rapor::Report> rapor_;
    QString programKlasoru_;
    QString kaynak_;
    rapor::PreparedReport hazir_;

    QScrollArea *kaydirma_ = nullptr;
    SayfaGorunumu *gorunum_ = nullptr;
    QToolBar *araclar_ = nullptr;
    QComboBox *yakinlik_ = nullptr;
    QSpinBox *sayfaNo_ = nullptr;
    QLabel *sayfaToplam_ = nullptr;
    QLineEdit *bulMetni_ = nullptr;
    QToolBar *bulCubugu_ = nullptr;
    QDockWidget *anahat_ = nullptr;
    QTreeWidget *anahatListesi_ = nullptr;

    // Where the last search hit is: page and item.
    int bulunanSayfa_ = -1;
    int bulunanOge_ = -1;
};
