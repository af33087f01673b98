#include "Turkish.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>

#include <algorithm>

namespace rapor {

namespace {

QLocale turkish() {
    return QLocale(QLocale::Turkish, QLocale::Turkey);
}

// Qt 6 names the kinds of entries of its file system model in a context of
// their own, which its shipped Turkish translation does not have yet (it has
// them under the file dialog's context of Qt 5): these are the ones this
// platform shows.
class FileKindNames : public QTranslator {
  public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override {
        if (qstrcmp(context, "QAbstractFileIconProvider") != 0)
            return {};
        static const struct {
            const char *english, *turkish;
        } names[] = {{"Folder", "Klasör"},
                     {"Drive", "Sürücü"},
                     {"File", "Dosya"},
                     {"Shortcut", "Kısayol"},
                     {"Unknown", "Bilinmeyen"}};
        for (const auto &n : names)
            if (qstrcmp(sourceText, n.english) == 0)
                return QString::fromUtf8(n.turkish);
        return {};
    }
};

// The columns of Qt's file system model.
enum { SizeColumn = 1, DateColumn = 3 };

QString dateText(const QDateTime &t) {
    return turkish().toString(t, QStringLiteral("dd.MM.yyyy HH:mm"));
}

// Qt's file system model writes sizes and times in the machine's own locale,
// not in the default one (under the C locale "18 Dec 2024 01:46:00" and
// "2.93 KiB"); a chooser shows them in the program's forms instead.
class FileDetails : public QIdentityProxyModel {
  public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex &index, int role) const override {
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (files && role == Qt::DisplayRole &&
            (index.column() == SizeColumn || index.column() == DateColumn)) {
            const QModelIndex source = mapToSource(index);
            if (index.column() == DateColumn) {
                const QDateTime t = files->lastModified(source);
                return t.isValid() ? dateText(t) : QString();
            }
            if (!files->isDir(source))
                return turkish().formattedDataSize(files->size(source));
        }
        return QIdentityProxyModel::data(index, role);
    }
};

// Qt sizes a chooser's columns for English texts ("10/29/81 02:02PM"). The
// detail columns get room for their headers and their widest texts (a date by
// the form every date has, before the folder is read). As it shows, the
// dialog widens until every column is in sight; later, when a folder's texts
// widen a column, by that much. Never wider than the screen, and widths only
// grow, so a column or dialog the user widened stays as wide.
void fitChooser(QFileDialog *dialog, bool showing) {
    auto *list = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
    if (!list)
        return;
    QHeaderView *header = list->header();
    // QTreeView hides the measure of a column's texts that every view offers.
    const QAbstractItemView *view = list;
    const int itemMargins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
    int grown = 0;
    for (int c = 1; c < header->count(); ++c) {
        if (header->isSectionHidden(c))
            continue;
        int need = std::max(header->sectionSizeHint(c), view->sizeHintForColumn(c));
        if (c == DateColumn)
            need =
                std::max(need, list->fontMetrics().horizontalAdvance(dateText(QDateTime::currentDateTime())) +
                                   itemMargins);
        if (need > header->sectionSize(c)) {
            grown += need - header->sectionSize(c);
            header->resizeSection(c, need);
        }
    }
    int wider = header->length() - list->viewport()->width();
    if (!showing)
        wider = std::min(wider, grown);
    if (wider <= 0)
        return;
    int width = dialog->width() + wider;
    if (const QScreen *screen = dialog->screen())
        width = std::max(dialog->width(), std::min(width, screen->availableGeometry().width()));
    dialog->resize(width, dialog->height());
}

// Runs fitChooser again once the rows that came in have been laid out; rows
// come in pieces from Qt's reader thread, so one run follows many changes.
void fitLater(QFileDialog *dialog) {
    if (dialog->property("rapor_fitPending").toBool())
        return;
    dialog->setProperty("rapor_fitPending", true);
    QTimer::singleShot(0, dialog, [dialog] {
        dialog->setProperty("rapor_fitPending", false);
        fitChooser(dialog, false);
    });
}

// Puts the details in the program's forms and fits a chooser as it shows.
// Only Qt's own dialog is shown as a widget; a desktop's native dialog never
// comes here and brings its own texts.
class FileChoosers : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Show)
            if (auto *dialog = qobject_cast<QFileDialog *>(watched))
                prepare(dialog);
        return false;
    }

  private:
    static void prepare(QFileDialog *dialog) {
        auto *list = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
        if (!list)
            return;
        if (!dialog->proxyModel()) {
            // A new model resets the header: what the dialog restored of the
            // user's last layout (widths, hidden columns, order) is kept.
            const QByteArray layout = list->header()->saveState();
            dialog->setProxyModel(new FileDetails(dialog));
            list->header()->restoreState(layout);
            QAbstractItemModel *rows = list->model();
            const auto again = [dialog] { fitLater(dialog); };
            connect(rows, &QAbstractItemModel::rowsInserted, dialog, again);
            connect(rows, &QAbstractItemModel::dataChanged, dialog, again);
            connect(rows, &QAbstractItemModel::layoutChanged, dialog, again);
            connect(rows, &QAbstractItemModel::modelReset, dialog, again);
        }
        fitChooser(dialog, true);
    }
};

} // namespace

void setUpTurkish() {
    static bool done = false;
    if (done)
        return;
    done = true;

    QLocale::setDefault(turkish());
    auto *qt = new QTranslator(qApp);
    if (qt->load(turkish(), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    // Installed after Qt's, so it is asked first.
    QCoreApplication::installTranslator(new FileKindNames(qApp));
    qApp->installEventFilter(new FileChoosers(qApp));
}

} // namespace rapor
