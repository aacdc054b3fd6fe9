.pragma library

.import "../../other/LMCommonFunctions.js" as LMF

// The rich-text card of an extension for its tool tips; every manifest text escaped.
function tooltipText(handler, id) {
    const row = (label, value) => "<b>" + label + ":</b> " + LMF.escapeHtml(value) + "<br>"
    return "<h2>" + LMF.escapeHtml(handler.getExtensionName(id)) + "</h2>"
            + row(qsTranslate("settingsmanager", "Version"), handler.getExtensionVersion(id))
            + row(qsTranslate("settingsmanager", "Author"), handler.getExtensionAuthor(id))
            + row(qsTranslate("settingsmanager", "Contact"), handler.getExtensionContact(id))
            + "<b>" + qsTranslate("settingsmanager", "Website:") + "</b> " + LMF.escapeHtml(handler.getExtensionWebsite(id)) + "<br><br>"
            + "<b>" + qsTranslate("settingsmanager", "Loaded from") + ":</b><br>" + LMF.escapeHtml(handler.getExtensionLocation(id))
}
