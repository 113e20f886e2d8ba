// Keeps the support library non-empty when every fixture is header-only.
namespace testsupport {
int SupportLibraryAnchor() {
    return 0;
}
}  // namespace testsupport
