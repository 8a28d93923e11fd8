// The windows the main window opens from its buttons and menus.
#include "cheques/main_window.h"

#include "backup/backup_window.h"
#include "backup/restore_window.h"
#include "banks/banks_window.h"
#include "cheques/archive_window.h"
#include "cheques/export_command.h"
#include "data/data_control.h"
#include "data/database.h"
#include "expenses/expense_register.h"
#include "reports/print_settings_dialog.h"
#include "startup/about_window.h"
#include "startup/list_font_window.h"
#include "startup/owner_name_window.h"
#include "startup/preferences_window.h"
#include "startup/reminder_window.h"
#include "ui/data_grid.h"

#include <QApplication>
#include <QCloseEvent>
#include <QSystemTrayIcon>

void MainWindow::exportList()
{
    exportChequeList(m_database, this);
}

void MainWindow::openAbout()
{
    AboutWindow window(this);
    runModal(window);
}

void MainWindow::openArchive()
{
    ArchiveWindow window(m_database, this);
    connect(&window, &ArchiveWindow::printWanted, this,
            [this, &window] { openPrintSettings(QStringLiteral("2"), window); });
    runModal(window);
}

void MainWindow::openBanks()
{
    BanksWindow window(m_database, this);
    runModal(window);
}

void MainWindow::openPrintSettings(const QString& mode, QWidget& parent)
{
    PrintSettingsDialog dialog(m_database, &parent);
    dialog.setMode(mode);
    if (&parent == this)
        runModal(dialog);
    else
        dialog.exec();
}

void MainWindow::openExpenses()
{
    ExpenseRegister window(m_database, this);
    runModal(window);
}

void MainWindow::openBackup()
{
    BackupWindow window(m_database, this);
    connect(&window, &BackupWindow::quitRequested, this, &MainWindow::quitProgram);
    runModal(window);
}

void MainWindow::openRestore()
{
    RestoreWindow window(m_database, this);
    connect(&window, &RestoreWindow::restored, m_cheques, &DataControl::refresh);
    runModal(window);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (m_quitting) {
        event->accept();
        return;
    }
    // The close box leads through the backup window. The program ends after a backup there or
    // through its exit button (quitRequested); leaving it without either takes the user back.
    event->ignore();
    openBackup();
}

void MainWindow::quitProgram()
{
    if (m_quitting)
        return;
    m_quitting = true;
    if (m_tray)
        m_tray->hide();
    // The database closes when the program's scope ends, after the last window is gone.
    QCoreApplication::quit();
}

void MainWindow::openOwnerName()
{
    OwnerNameWindow window(this);
    connect(&window, &OwnerNameWindow::ownerNameChanged, this,
            [this](const QString& owner) { setWindowTitle(OwnerNameWindow::mainWindowTitle(owner)); });
    runModal(window);
}

void MainWindow::openListFont()
{
    ListFontWindow window(m_grid->font(), this);
    connect(&window, &ListFontWindow::fontChanged, m_grid, &QWidget::setFont);
    runModal(window);
}

void MainWindow::openPreferences()
{
    PreferencesWindow window(m_database.dataDir(), this);
    runModal(window);
}

void MainWindow::openReminder()
{
    ReminderWindow window(m_database, this);
    runModal(window);
}
