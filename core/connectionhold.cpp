/*
 * Pairs each addConnectionHold with one releaseConnectionHold: a move hands both pointers on
 * without calling the owner, while duplicate adds a hold of its own.
 */
#include "connectionhold.h"

TConnectionHold::TConnectionHold(IConnectionOwner& owner, TConnection& connection)
    : fOwner(&owner), fConnection(&connection)
{
    owner.addConnectionHold(connection);
}

TConnectionHold::~TConnectionHold()
{
    reset();
}

TConnectionHold::TConnectionHold(TConnectionHold&& other) noexcept
    : fOwner(other.fOwner), fConnection(other.fConnection)
{
    other.fOwner = nullptr;
    other.fConnection = nullptr;
}

TConnectionHold& TConnectionHold::operator=(TConnectionHold&& other) noexcept
{
    // Without this check, self-assignment would release the hold and then copy back nulls.
    if (this != &other) {
        reset();
        fOwner = other.fOwner;
        fConnection = other.fConnection;
        other.fOwner = nullptr;
        other.fConnection = nullptr;
    }
    return *this;
}

bool TConnectionHold::isListed() const
{
    return fOwner && fConnection && fOwner->isConnectionListed(*fConnection);
}

TConnectionHold TConnectionHold::duplicate() const
{
    if (!fOwner || !fConnection)
        return {};
    return TConnectionHold(*fOwner, *fConnection);
}

void TConnectionHold::reset()
{
    // The members are cleared before the owner is called, so a repeated reset, or the destructor
    // after it, releases nothing twice.
    IConnectionOwner* owner = fOwner;
    TConnection* connection = fConnection;
    fOwner = nullptr;
    fConnection = nullptr;
    if (owner && connection)
        owner->releaseConnectionHold(*connection);
}
