#pragma once
#include "OrnekOnizleme.h"
#include "cekirdek/Belge.h"

#include <QMainWindow>
#include <QPointer>
#include <memory>

class OzellikPaneli;
class QAction;
class QComboBox;
class QScrollArea;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TasarimAlani;

// The template designer: the template's pages in the middle, the tree of its
// pages, bands and objects on the left, the selected object's properties on
// the right. F2 saves; Esc closes, asking first when there are changes.
class TasarimPenceresi : public QMainWindow {
    Q_OBJECT
  public:
    explicit TasarimPenceresi(QWidget *ust = nullptr);
    ~TasarimPenceresi() override;

    // Opens a template in place of the open one (asking first when that has
    // changes). A file that cannot be read is shown with the reason and
    // opens nothing.
    bool Ac(const QString &yol);
    // Offers the file choice and opens the chosen template.
    void AcmayiSor();
    bool Kaydet();
    // Asks for a password (twice) and saves the template encrypted with it;
    // an empty password saves it as plain XML again.
    bool SifreyleKaydet();
    void Onizle();

    Ordelin::Belge *Belge() const { return belge_.get(); }
    TasarimAlani *Alan() const { return alan_; }
    OrnekOnizleme *Onizleme() const { return onizleme_; }
    // The title as the window manager shows it, the unsaved mark included.
    QString GorunenBaslik() const;

  protected:
    void closeEvent(QCloseEvent *olay) override;

  private:
    void EylemleriKur();
    void Degisti();
    void AgaciDoldur();
    void AgactanSec();
    void SecimiGoster();
    void BasligiYaz();
    void DurumuYaz();
    // True when the open template may go: saved, discarded or unchanged.
    bool BirakilabilirMi();
    rapor::Band *HedefBant(const QString &neIcin);
    void Ekle(rapor::ObjectType tur);
    void Sil();
    void Kopyala();
    void Yapistir();

    std::unique_ptr<Ordelin::Belge> belge_;
    QStackedWidget *orta_ = nullptr;
    QScrollArea *kaydirma_ = nullptr;
    TasarimAlani *alan_ = nullptr;
    QTreeWidget *agac_ = nullptr;
    OzellikPaneli *panel_ = nullptr;
    QComboBox *yakinlik_ = nullptr;
    QPointer<OrnekOnizleme> onizleme_;
    // Commands that need an open template.
    QList<QAction *> belgeEylemleri_;
    QAction *geriAl_ = nullptr;
    QAction *yinele_ = nullptr;
    bool agacDolduruluyor_ = false;
};
