/*
 * Applies a finished check's states first, then redraws by the changed ids alone.
 */
#include "abidstateanswers.h"

#include "abtreebinding.h"
#include "abtreerows.h"

#include "addressbook/connection.h"
#include "session/checkidstate.h"
#include "session/connectionmanager.h"

void TAbIdStateAnswers::threadFinished(TCheckIDStateThread& thread)
{
    const QList<QString> changed = TCheckIDStateThread::applyStates(fManager, thread);
    if (!changed.isEmpty())
        fRows.updateConnectionItems(AbTreeRows::listedById(fManager.allConnections(), changed).values());
    // Deferred, so the object outlives this call for callers still using it.
    thread.deleteLater();
}
