/** What the session test runs in place of the game: twenty seconds of heartbeats, or three and then a failure. */
public final class CorvelaSessionProbe {
    public static void main(String[] arguments) throws InterruptedException {
        final boolean fail = arguments.length == 1 && arguments[0].equals("fail");
        System.out.println("CORVELA JVM session test started (not Minecraft)");
        for (int beat = 1; beat <= (fail ? 3 : 20); beat++) {
            Thread.sleep(1000);
            System.out.println("Heartbeat " + beat);
        }
        if (fail) {
            System.err.println("Intentional test failure");
            System.exit(7);
        }
        System.out.println("CORVELA JVM session test completed");
    }
}
