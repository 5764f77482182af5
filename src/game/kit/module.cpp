/*
 * Hands the engine's registry the component types that the mini-games share, in small groups by
 * theme, and adds one start-up hook. Nothing is created or run here: the function passes types as
 * template arguments and one function by its address, and the registry does the rest. Plain helper
 * classes, such as the one that flies coins to a counter, are built directly by code and so have
 * no place in these lists.
 */
#include "game/kit/module.h"

#include "engine/registry.h"
#include "game/kit/ambience/move_people_script.h"
#include "game/kit/ambience/people_managers.h"
#include "game/kit/ambience/props.h"
#include "game/kit/camera/aligment_4x3.h"
#include "game/kit/camera/awake_near_camera.h"
#include "game/kit/camera/camera_fitting.h"
#include "game/kit/camera/camera_followers.h"
#include "game/kit/camera/camera_size_script.h"
#include "game/kit/camera/parallax.h"
#include "game/kit/characters/characters_data.h"
#include "game/kit/finger_hints/demo.h"
#include "game/kit/finger_hints/finger_manager.h"
#include "game/kit/gestures/swipe.h"
#include "game/kit/gestures/touch_reaction.h"
#include "game/kit/helpers/markers.h"
#include "game/kit/helpers/trigger_enter_relay.h"
#include "game/kit/looks/alfa.h"
#include "game/kit/looks/mesh_script.h"
#include "game/kit/looks/outline_help.h"
#include "game/kit/looks/unscaled_time_particle.h"
#include "game/kit/placing/position_calculation.h"
#include "game/kit/placing/shadow.h"
#include "game/kit/placing/sorting_order_setter.h"
#include "game/kit/pools/particles_pool.h"
#include "game/kit/pools/pool.h"
#include "game/kit/shows/auto_scale_script.h"
#include "game/kit/shows/balloon.h"
#include "game/kit/shows/balloons_controller.h"
#include "game/kit/shows/countdown.h"
#include "game/kit/shows/flight_object.h"
#include "game/kit/shows/ticket.h"
#include "game/kit/splines/shape_spline.h"
#include "game/kit/splines/spline_mesh.h"
#include "game/kit/throwing/trajectory.h"
#include "game/kit/timing/wait_and_do.h"
#include "game/kit/ui/progress_bar.h"

namespace Game {

// A new shared component needs its header among the includes above and its type in one of these
// lists, since a type is named here in full and not found by a search.
void RegisterKit(engine::Registry& registry) {
  registry.Components<Ambience::PointScript, Ambience::MovePeopleScript>();
  registry.Components<Ambience::PeopleController, Ambience::PeopleManager, Ambience::People, Ambience::ManagerPeople>();
  registry.Components<Ambience::KidController, Ambience::PalmaScript, Ambience::AutoOpenDoors>();
  registry.Components<QEL_Tutorials::Finger, QEL_Tutorials::Test>();
  registry.Components<Extensions::Swipe, TouchReaction>();
  // Two pools with different rules for what is free: Pool hands out copies that are inactive,
  // ParticlesPool hands out effects that are not playing. PoolSystem is a plain member of the
  // latter, not a component.
  registry.Components<Scripts::Pool, Scripts::PoolModule::ParticlesPool>();
  registry.Components<Aligment4x3, CameraAspectResizer, CameraFitSprite, CameraParametersCopier, CameraSizeScript>();
  registry.Components<Camera_FollowChar, ZAR_Camera_FollowCamForInfinite>();
  registry.Components<Paralax, ZAR_Infinite_CamFollow, ZAR_NotInfinite_CameraFollow, AwakeNearCamera>();
  registry.Components<AutoScaleScript, Scripts::Common::Countdown, Ticket>();
  // These work as a set with Scripts::Pool: the controller takes a Balloon from the pool, and a
  // BalloonSkin looks for its Balloon among its parents when pressed.
  registry.Components<Scripts::Balloon, Scripts::BalloonsController, Scripts::BalloonSkin>();
  registry.Components<Scripts::AnimatedObjectsFlightModule::FlightObject,
                      Scripts::AnimatedObjectsFlightModule::FlightObjectFactory>();
  registry.Components<GUI::ProgressBar, GUI::UIMovablePanel>();
  // The base PositionCalculation is left out because its pure virtual method means that it cannot
  // be created by itself.
  registry.Components<Scripts::Common::BetweenCamerasPositionCalculation, Scripts::Common::Shadow,
                      Scripts::SortingOrderSetter>();
  registry.Components<CatmullRomSpline, CubicBezierSpline, MoveAlongCurve, SplineMesh, U2D::ShapeSpline>();
  registry.Components<Alfa, Mordavian::MeshScript, OutlineHelp, Trajectory, UnscaledTimeParticle>();
  registry.Components<Animations::CharactersData, AudioRelease, Line::LianSpecialEdition, MoveBanner,
                      Scripts::Common::OnTriggerEnter2DComponent>();
  registry.Components<Zorpinov::WaitAndDo>();
  // The address is passed, not a call, so the reading ahead waits until the engine reaches that
  // stage.
  registry.OnStartUp(engine::StartUp::AfterFirstScene, &QEL_Tutorials::FingerManager::ReadAhead);
}

}  // namespace Game
