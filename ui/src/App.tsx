import { MainLayout } from "./frame/MainLayout";
import { LanguageProvider } from "./i18n";
import { SignInGate } from "./sign-in/SignInGate";
import { UpdateBanner } from "./update/UpdateBanner";

export function App() {
  return (
    <LanguageProvider>
      <SignInGate>
        <MainLayout />
      </SignInGate>
      <UpdateBanner />
    </LanguageProvider>
  );
}
