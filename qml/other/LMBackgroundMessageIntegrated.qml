import QtQuick

// The integrated variant's start message; it shows nothing yet.
Item {
}
